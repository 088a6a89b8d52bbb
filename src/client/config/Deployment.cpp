#include "client/config/Deployment.h"

#include "engine/base/Guard.h"
#include "engine/base/Runtime.h"
#include "engine/net/Package.h"

namespace vx {
namespace {

const QString FILE_NAME = QStringLiteral("deployment.json");
constexpr qsizetype MEMBER_TOKEN_KEY_SIZE = 16;

void take(const Json& value, QString& setting) {
    setting = value.text(setting);
}

void take(const Json& value, bool& setting) {
    if (value.exists())
        setting = value.truthy();
}

void take(const Json& value, QStringList& setting) {
    if (value.exists())
        setting = value.texts();
}

Json readJson(const QByteArray& content) {
    try {
        return Json::read(content);
    } catch (const Error& error) {
        throw Error(FILE_NAME + ": " + error.what());
    }
}

} // namespace

Deployment& Deployment::Obj() {
    return Runtime::get<Deployment>();
}

void Deployment::loadFromPackage() {
    for (const QByteArray& content : Package::Obj().readAllVersions(FILE_NAME, Package::CONFIGURATION_SIZE_LIMIT)) {
        const Json data = readJson(content);
        if (!data.isObject())
            throw Error(FILE_NAME + ": not a JSON object");
        loadFrom(data);
    }
}

bool Deployment::loadFrom(const Json& data) {
    take(data["lobbyGame"], lobbyGame);
    take(data["showTournamentRoom"], showTournamentRoom);
    take(data["showTableSummaryButton"], showTableSummaryButton);
    take(data["guestAccessToken"], guestAccessToken);
    take(data["guestProofConstant"], guestProofConstant);
    take(data["memberTokenKey"], memberTokenKey);
    take(data["siteAddress"], siteAddress);
    take(data["shareLinks"], shareLinks);
    take(data["trustedSiteDomains"], trustedSiteDomains);
    take(data["testDomainMarker"], testDomainMarker);
    take(data["testMemberHost"], testMemberHost);
    take(data["geoLocationServices"], geoLocationServices);
    take(data["blockedWords"], blockedWords);
    take(data["facebookAppId"], facebookAppId);
    take(data["facebookPictureHost"], facebookPictureHost);
    take(data["defaultGiftObjectId"], defaultGiftObjectId);

    if (lobbyGame != "NIUNIU" && !entersSolvarra())
        throw Error(FILE_NAME + ": lobbyGame must be NIUNIU or VTRX");
    if (data["memberTokenKey"].exists() && memberTokenKey.toUtf8().size() != MEMBER_TOKEN_KEY_SIZE)
        throw Error(FILE_NAME + ": memberTokenKey must have 16 characters");
    return true;
}

} // namespace vx
