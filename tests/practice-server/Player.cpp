/*
 * Lets tests act as a client without a network. `Player` logs in through the website's `auth`
 * endpoint, opens a session with the token from the reply and collects in `inbox` what the server
 * sends. Requests go in by direct calls, while `ServerTest::await` moves the clock for messages
 * that need time.
 */
#include "practice-server/Player.h"

#include "engine/base/Crypto.h"
#include "practice-server/core/Wire.h"

namespace vx::practice {

QString endpoint(const QString& name, const QJsonObject& query, const QString& httpToken) {
    return "/HttpServer/" + name + ".mas" + (httpToken.isEmpty() ? "" : ";jsessionid=" + httpToken) +
           "?v=1&data=" + Json(query).serialized().toPercentEncoding();
}

// The answer is JSON whose `data` is a string that holds JSON again, so it is parsed twice. Text
// that cannot be parsed gives an empty `Json`.
Json unwrap(const QByteArray& body) {
    return Json::parse(Json::parse(body).value_or(Json())["data"].text().toUtf8()).value_or(Json());
}

QJsonObject guestLogin() {
    const Json deployment = builtInJson("deployment.json");
    const QString token = deployment["guestAccessToken"].text();
    const QString proved = token + "_1_" + deployment["guestProofConstant"].text();
    return {{"operatorCode", "1"}, {"accessToken", token}, {"secretKey", md5Hex(proved.toUtf8())}};
}

Player::Player(PracticeServer& server, const QJsonObject& login)
    : server(server), login(unwrap(server.website().get(QUrl(endpoint("auth", login))).body)) {
    connect();
    id = last("playerInfo")["id"].integer();
}

void Player::connect() {
    session = server.connect(*this);
    ask({"authenticationIn", login["internalToken"].text(""), "en", "DOWNLOAD", -1, ""});
}

Json Player::call(const QString& name, const QJsonObject& query) const {
    return unwrap(server.website().get(QUrl(endpoint(name, query, login["httpToken"].text()))).body);
}

QStringList Player::codes() const {
    QStringList codes;
    for (const Json& envelope : inbox)
        codes.append(envelope["messageCode"].text());
    return codes;
}

Json Player::last(const QString& code) const {
    const qsizetype index = codes().lastIndexOf(code);
    return index < 0 ? Json() : inbox.at(index)["messageContent"];
}

Json ServerTest::await(Player& player, const QString& code) {
    // The count taken here keeps older messages of this code from ending the wait. The codes are
    // searched again when the inbox has changed its size, and the clock moves in steps of 100 ms
    // for at most 10 minutes.
    const qsizetype before = player.codes().count(code);
    const auto giveUp = clock.elapsed() + 10min;
    for (std::size_t seen = player.inbox.size(); clock.elapsed() < giveUp; clock.advance(100ms)) {
        if (std::exchange(seen, player.inbox.size()) != player.inbox.size() && player.codes().count(code) > before)
            return player.last(code);
    }
    throw Error("No " + code + " came");
}

} // namespace vx::practice
