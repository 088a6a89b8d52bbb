/*
 * Answers HTTP requests by address alone: get matches the path against the known patterns and
 * hands it to an endpoint, the banners or a fixed reply. Endpoints read their arguments from one
 * JSON object in the query. A login goes through identify and returns tokens, and the httpToken
 * among them must come back as the session id in the path of later calls. What an endpoint reports
 * travels with status 200, even a refused login; the other codes concern the request itself.
 */
#include "practice-server/web/Website.h"

#include "practice-server/core/Wire.h"
#include "practice-server/web/Reports.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QRegularExpression>
#include <QUrlQuery>

namespace vx::practice {
namespace {

constexpr int OK = 200;
constexpr int BAD_REQUEST = 400;
constexpr int FORBIDDEN = 403;
constexpr int NOT_FOUND = 404;
constexpr int WRONG_LOGIN = 104;
constexpr int BANNER_COUNT = 3;
constexpr int JPEG_QUALITY = 92;

HttpReply plainJson(const QJsonObject& body) {
    return {OK, "application/json", Json(body).serialized()};
}

/// An endpoint's reply is a JSON text inside a JSON object.
HttpReply wrapped(const QJsonObject& reply) {
    return plainJson({{"data", QString::fromUtf8(Json(reply).serialized())}});
}

HttpReply status(int code) {
    return {code, "text/plain", {}};
}

/// The request object in the variable `data`. As in every form encoding, a bare "+" stands for a blank.
Json requestObject(const QUrl& address) {
    // The replacement works on the encoded text, where a real plus sign is still "%2B": "a+b%2Bc"
    // is read as "a b+c". After decoding the two could no longer be told apart.
    const QUrlQuery variables(address.query(QUrl::FullyEncoded).replace("+", "%20"));
    // Text that is no valid JSON becomes a default Json, and callEndpoint's isObject test decides
    // what happens to it.
    return Json::parse(variables.queryItemValue("data", QUrl::FullyDecoded).toUtf8()).value_or(Json());
}

// The token alone is not enough: the secretKey must be the MD5 of token, operator code and
// constant, joined by underscores, in the lower-case hex digits that toHex writes.
bool provesGuest(const Json& login) {
    const QJsonObject deployment = builtInJson("deployment.json");
    const QString token = deployment["guestAccessToken"].toString();
    const QString proved =
        token + "_" + login["operatorCode"].text() + "_" + deployment["guestProofConstant"].toString();
    const QByteArray proof = QCryptographicHash::hash(proved.toUtf8(), QCryptographicHash::Md5).toHex();
    return login["accessToken"].text() == token && login["secretKey"].text().toUtf8() == proof;
}

QJsonObject nameDictionary(const House&, const Account&, const Json& query) {
    const QString language = query["language"].text("en");
    QJsonArray items;
    // A name without a translation into the language is sent in its English form.
    for (const auto& [name, translations] : Json(builtInJson("names.json")).members())
        items.append(QJsonObject{{"enName", name}, {"xxName", translations[language].text(name)}});
    return {{"language", language}, {"items", items}};
}

/// The pictures have words in each language of the client, and English ones for any other.
HttpReply bannerFile(const QString& language, const QString& name) {
    if (name == "config.json")
        return plainJson({{"BannerConfig", QJsonObject{{"numberofimage", BANNER_COUNT}}}});
    for (int index = 0; index < BANNER_COUNT; ++index) {
        if (name != QString("%1.jpg").arg(index + 1))
            continue;
        // A sheet holds the banners as equal strips, one above the other: in a sheet 900 pixels
        // high, 2.jpg is the strip from 300 to 599. If no sheet loads or the encoding fails, the
        // loop runs out and the reply is 404.
        QImage sheet(QString(":/practice-server/banners-%1.png").arg(language));
        if (sheet.isNull())
            sheet.load(":/practice-server/banners-en.png");
        const int height = sheet.height() / BANNER_COUNT;
        QBuffer jpeg;
        if (sheet.copy(0, index * height, sheet.width(), height).save(&jpeg, "JPEG", JPEG_QUALITY))
            return {OK, "image/jpeg", jpeg.data()};
    }
    return status(NOT_FOUND);
}

} // namespace

HttpReply Website::get(const QUrl& address) {
    // The session id is an optional suffix of the path, not a query variable, as in
    // "/HttpServer/gameHistory.mas;jsessionid=abc".
    static const QRegularExpression endpoint(R"(\A/HttpServer/(\w+)\.mas(?:;jsessionid=(\w*))?\z)");
    static const QRegularExpression banner(R"(\A(?:/_static)?/assets/banner/(\w+)/([\w.]+)\z)");
    static const QRegularExpression versionFile(R"(\A/mobileNiuniu/\w+/android_current_version\.json\z)");

    const QString path = address.path();
    if (const auto match = endpoint.match(path); match.hasMatch())
        return callEndpoint(match.captured(1), match.captured(2), requestObject(address));
    if (const auto match = banner.match(path); match.hasMatch())
        return bannerFile(match.captured(1), match.captured(2));
    // The practice server names no newer build, so that no client is asked to update.
    if (versionFile.match(path).hasMatch())
        return plainJson({});
    if (path == GEO_LOCATION_PATH)
        return plainJson({{"status", "success"}, {"query", "127.0.0.1"}, {"countryCode", "CN"}});
    return status(NOT_FOUND);
}

HttpReply Website::callEndpoint(const QString& name, const QString& sessionId, const Json& query) {
    using Endpoint = QJsonObject (*)(const House&, const Account&, const Json&);
    // A new report needs an entry here and the same signature; whatever is listed requires a
    // session.
    static const std::map<QString, Endpoint> afterLogin{
        {"gameNameDictionary", nameDictionary}, {"leaderBoard", leaderBoard}, {"gameHistory", gameHistory},
        {"historyDetail", historyDetail},       {"winLose", transactions},
    };

    // The order of the tests decides the answer: an unknown name gives 404 before the query is
    // looked at, and a bad query gives 400 before the session is. It also guarantees that at()
    // below finds its entry.
    if (name != "auth" && !afterLogin.contains(name))
        return status(NOT_FOUND);
    if (!query.isObject())
        return status(BAD_REQUEST);
    if (name == "auth")
        return wrapped(logIn(query));
    const Account* reader = house.accounts.holderOf(&Account::httpToken, sessionId);
    return reader ? wrapped(afterLogin.at(name)(house, *reader, query)) : status(FORBIDDEN);
}

// The keys present choose the kind of login. A guest sends an accessToken as well, so secretKey
// has to be tested first, and a failed proof ends the attempt instead of falling through to the
// other kinds. Null means that the login is refused.
Account* Website::identify(const Json& login) {
    if (login["secretKey"].exists())
        return provesGuest(login) ? &house.accounts.newGuest() : nullptr;
    if (login["username"].exists()) {
        const QString name = login["username"].text().trimmed();
        // Blanks and case do not matter here, so " Refused " is turned away too.
        const bool isRefused = name.isEmpty() || name.toCaseFolded() == REFUSED_NAME;
        return isRefused ? nullptr : &house.accounts.member(name);
    }
    return house.accounts.holderOf(&Account::accessToken, login["accessToken"].text());
}

// The port is 0 until setSocketPort has been called, so that must happen before the first login is
// answered.
QJsonObject Website::logIn(const Json& login) {
    const Account* account = identify(login);
    if (!account)
        return {{"errorCode", WRONG_LOGIN}, {"errorMessage", "wrong login"}};
    return {
        {"httpToken", account->httpToken},
        {"internalToken", account->internalToken},
        {"accessToken", account->accessToken},
        {"lobbyServerDomains", QJsonArray{"127.0.0.1"}},
        {"lobbyServerSocketPorts", QJsonArray{socketPort}},
    };
}

} // namespace vx::practice
