#include "client/config/AuthenticateResponseData.h"

#include "client/config/Deployment.h"
#include "engine/base/Crypto.h"
#include "engine/base/ISO8601Util.h"
#include "engine/base/Secrets.h"
#include "engine/base/Text.h"

#include <algorithm>

namespace vx {
namespace {

QDateTime dateOf(const Json& value) {
    return ISO8601Util::parseDateTimeString((value.isArray() ? value[0] : value).text());
}

QString secretOf(const Json& value) {
    Secrets::remember(value.text());
    return value.text();
}

} // namespace

bool BonusData::loadFrom(const Json& data) {
    bonusId = data["bonusId"].integer(data["bonusID"].integer());
    imageURL = data["imageURL"].text();
    description = data["description"].text();
    lastClaim = dateOf(data["lastClaim"]);
    currentTime = dateOf(data["currentTime"]);
    frequencyInSec = data["frequencyInSec"].number();
    return true;
}

bool AuthenticateResponseData::loadFrom(const Json& reply) {
    const Json data = Json::parse(reply["data"].text().toUtf8()).value_or(Json());
    if (!data.isObject())
        return false;
    if (data["errorCode"].truthy() || data["errorMessage"].truthy()) {
        errorCode = data["errorCode"].integer();
        return false;
    }

    content = data;
    httpToken = secretOf(data["httpToken"]);
    internalToken = secretOf(data["internalToken"]);
    accessToken = secretOf(data["accessToken"]);

    const Json domains = data["lobbyServerDomains"];
    const Json ports = data["lobbyServerSocketPorts"];
    lobbyServerDomains = domains.isArray() ? std::optional(domains.texts()) : std::nullopt;
    lobbyServerSocketPorts = ports.isArray() ? std::optional(ports.integers()) : std::nullopt;

    allBonuses.clear();
    for (const Json& bonus : data["allBonuses"].items())
        allBonuses.emplace_back().loadFrom(bonus);
    return true;
}

const BonusData* AuthenticateResponseData::getBonusData(int bonusId) const {
    const auto found = std::ranges::find(allBonuses, bonusId, &BonusData::bonusId);
    return found == allBonuses.end() ? nullptr : &*found;
}

QString AuthenticateResponseData::encryptedMemberToken() const {
    if (accessToken.isEmpty())
        return {};
    const QByteArray cipher = encryptTripleDes(accessToken.toUtf8(), Deployment::Obj().memberTokenKey.toUtf8());
    const QString token = percentEncode(QString::fromLatin1(cipher.toBase64()));
    Secrets::remember(token);
    return token;
}

} // namespace vx
