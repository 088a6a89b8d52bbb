#include "client/config/AuthenticateData.h"

#include "client/config/Deployment.h"
#include "engine/base/Crypto.h"

namespace vx {
namespace {

QJsonValue orNull(const QString& text) {
    return text.isNull() ? QJsonValue() : QJsonValue(text);
}

} // namespace

QJsonObject AuthenticateData::getAutheticateJson() const {
    return {{"operatorCode", orNull(operatorCode)}, {"accessToken", orNull(accessToken)}};
}

QJsonObject CommonAuthenticateData::getAutheticateJson() const {
    if (!username)
        return AuthenticateData::getAutheticateJson();
    return {{"operatorCode", orNull(operatorCode)}, {"username", *username}, {"password", password}};
}

QJsonObject QRNAuthenticateData::getAutheticateJson() const {
    if (username)
        return CommonAuthenticateData::getAutheticateJson();
    return {{"accountID", orNull(user_id)},
            {"operatorCode", orNull(operatorCode)},
            {"time", orNull(time)},
            {"server", orNull(server)},
            {"flag", orNull(flag)}};
}

void QRNAuthenticateData::loadFrom(const Json& startParameters) {
    user_id = startParameters["user-id"].text();
    time = startParameters["time"].text();
    server = startParameters["server"].text();
    flag = startParameters["flag"].text();
}

QJsonObject FbAuthenticateData::getAutheticateJson() const {
    QJsonObject request = AuthenticateData::getAutheticateJson();
    request["name"] = orNull(name);
    return request;
}

bool FbAuthenticateData::loadFrom(const Json& startParameters) {
    accessToken = startParameters["accessToken"].text();
    email = startParameters["email"].text();
    name = startParameters["name"].text();
    first_name = startParameters["first_name"].text();
    last_name = startParameters["last_name"].text();
    gender = startParameters["gender"].text();
    grantedScopes = startParameters["grantedScopes"].text();
    id = startParameters["id"].text();
    link = startParameters["link"].text();
    locale = startParameters["locale"].text();
    timezone = startParameters["timezone"].integer();
    return true;
}

QJsonObject MobileAuthenticateData::getAutheticateJson() const {
    QJsonObject request = AuthenticateData::getAutheticateJson();
    request["secretKey"] = secretKey();
    return request;
}

QString MobileAuthenticateData::secretKey() const {
    return md5Hex((accessToken + u'_' + operatorCode + u'_' + Deployment::Obj().guestProofConstant).toUtf8());
}

} // namespace vx
