/*
 * Ties one connection to at most one account. Messages are parsed and then answered here or passed
 * to the accounts or the lobby, while a connection without an account waits in the login room
 * under a deadline. Signing on with a token displaces whichever session held the account before.
 */
#include "practice-server/lobby/Session.h"

#include "practice-server/core/Wire.h"

namespace vx::practice {
namespace {

/// A client drops what it has not yet handled when its connection closes.
constexpr auto TIME_TO_READ_FAREWELL = 2s;

QJsonObject systemConfig(const QDateTime& now) {
    return {
        {"defaultCurrency", "RMB"},   {"fppStoreImageUrlPrefix", ""}, {"serverTime", timeText(now)},
        {"maxBetTimeInFastTable", 5}, {"vipLevels", vipLevels()},
    };
}

QJsonArray gameList() {
    QJsonArray list;
    for (const Game game : GAMES)
        list.append(QJsonObject{{"code", gameCode(game)}});
    return list;
}

QJsonObject announcements(const QString& language) {
    const QJsonObject news = builtInJson("news.json");
    // A language without news of its own gets the English text.
    return {{"announcementMap", news.value(news.contains(language) ? language : "en")}};
}

} // namespace

// The waiting room holds this pointer as key and in its callback, so the session must leave before
// it is gone.
Session::~Session() {
    house.logins.leave(this);
    signOff();
}

void Session::receive(const QByteArray& json) {
    if (closed)
        return;
    const auto request = Request::parse(json);
    if (!request)
        close();
    else if (request->verb() == Verb::Ping)
        peer.send(message("pong"));
    else if (request->verb() == Verb::AuthenticationIn)
        signOn(request->text(1), request->text(2));
    else if (!account || request->verb() == Verb::TrialUser)
        peer.send(message("errorMessage", "illegalOperation"));
    else if (request->scope() == Scope::Account)
        house.accounts.handle(*account, *request);
    else if (request->scope() != Scope::Session)
        lobby.handle(*account, *request);
    // Runs after every message, but a session already waiting keeps its deadline, so pings cannot
    // prolong the wait.
    awaitLogin();
}

void Session::close() {
    house.logins.leave(this);
    signOff();
    // The flag lets repeated calls close the peer once.
    if (!std::exchange(closed, true))
        peer.close();
}

void Session::signOn(const QString& internalToken, const QString& language) {
    // Also drops a farewell close still pending from giveWay().
    signOff();
    account = house.accounts.holderOf(&Account::internalToken, internalToken);
    if (!account)
        return peer.send(message("errorMessage", "invalidInternalToken"));

    house.logins.leave(this);
    // Fired before this session connects, or it would displace itself. It also precedes setting
    // the peer, which the old session clears as it signs off.
    account->displaced();
    account->displaced.connect(lifetime, [this] { giveWay(); });
    account->peer = &peer;
    peer.send(message("systemConfig", systemConfig(house.now())));
    peer.send(message("p2pGameList", gameList()));
    peer.send(message("announcementMessage", announcements(language)));
    account->tellPlayerInfo();
    // This has to follow `playerInfo`, which closes the client's nickname form.
    if (account->needsNickName)
        peer.send(message("newPlayer"));
    lobby.reconnect(*account);
}

void Session::signOff() {
    lifetime.end();
    // Clearing the account first makes a second call harmless.
    if (Account* leaving = std::exchange(account, nullptr)) {
        leaving->peer = nullptr;
        lobby.connectionLost(*leaving);
    }
}

void Session::awaitLogin() {
    if (!account && !closed)
        house.logins.enter(this, [this] { close(); });
}

void Session::giveWay() {
    peer.send(message("multiLogin"));
    signOff();
    // Has to follow signOff(), which ends the lifetime this timer hangs on.
    house.pace.clock.after(lifetime, TIME_TO_READ_FAREWELL, [this] { close(); });
}

} // namespace vx::practice
