/*
 * Joins the client's fake HTTP and socket to a practice server in the same process. A request goes
 * through relay into the current session, and an answer comes back through send, which queues it
 * on the client's clock until deliver posts it. What is queued belongs to one connection and ends
 * with it, while the tick that drives the server's clock goes on across connections.
 */
#include "support/scenario/PracticeBridge.h"

#include "client/model/SeatRecords.h"
#include "client/protocol/GameScreenData.h"
#include "client/protocol/Requests.h"
#include "client/session/Director.h"
#include "client/session/IGameScreen.h"

namespace vx {

PracticeBridge::PracticeBridge(ScriptedClient& client, const QString& gameCode, std::uint64_t seed, double speed)
    : deliver([&client](const QJsonObject& envelope) { client.server.post(envelope); }),
      client(client),
      server(serverClock, {.seed = seed, .speed = speed}) {
    client.options.deployment["lobbyGame"] = gameCode;
    server.website().setSocketPort(7000);
    client.server.http.route(".mas", [this](const FakeHttp::Exchange& exchange) {
        practice::HttpReply reply = server.website().get(QUrl(exchange.request.url));
        reply.body.replace("[7000]", "[7000,7001]"); // A login names a second port, so that the client can fail over.
        return reply.status == 200 ? FakeHttp::body(reply.body) : FakeHttp::failure("Not found");
    });
    // A new connection first hangs up the old one, so that the server never talks to two sessions
    // and nothing queued for the old one arrives on the new.
    client.server.accepts = [this](const QString&) {
        hangUp();
        session = server.connect(*this);
        return true;
    };
    client.server.relay = [this](const Json& request) { relay(request); };
    client.clock.every(lifetime, TICK, [this] { tick(); });
}

// The client is only referenced and can outlive the bridge. Its hooks capture this object, so they
// are replaced before the members go.
PracticeBridge::~PracticeBridge() {
    client.server.http.hold(".mas");
    client.server.accepts = [](const QString&) { return false; };
    client.server.relay = {};
    hangUp();
}

void PracticeBridge::logIn() {
    client.submitLogin();
    client.advanceUntil([this] { return client.isShown("cashGameButton"); });
    client.advance(TICK);
    // The flag is set in send when a newPlayer message passes. Taking and clearing it in one step
    // keeps a later login from registering again.
    if (std::exchange(needsNickname, false))
        requests::newUserRegister("Annabel", 1);
    client.advance(1s);
}

QString PracticeBridge::sitDown(int row) {
    const auto tapWhenReady = [this](const QString& path) {
        client.advanceUntil([&] { return client.canTap(path); });
        client.tap(path);
        client.advance(500ms);
    };
    tapWhenReady("cashGameButton");
    tapWhenReady(QString("tableRow[%1]/joinButton").arg(row));
    for (int place = 0; place < SEATS_PER_TABLE; ++place) {
        if (const QString seat = "sit" + QString::number(place); client.canTap(seat))
            tapWhenReady(seat);
    }
    if (client.isShown("radio_buttonNiuniu"))
        tapWhenReady("radio_buttonNiuniu[2]"); // Ten rounds, since one lost hand would end the least buy-in.
    tapWhenReady(client.isShown("joinInBonusChipButton") ? "joinInBonusChipButton" : "joinInCashButton");

    const auto table = Director::instance().gameScreens().back();
    client.advanceUntil([&] { return table->gameData().gameMode == GameScreenData::MODE_PLAY; });
    return table->tableActorId();
}

void PracticeBridge::makeMove() {
    // The order is the priority: with both checkButton and callButton ready, the player checks. At
    // most one button is tapped a call.
    for (const char* button : {"imBackButton", "buttonDealerReject", "x1", "buttonGo", "checkButton", "callButton"}) {
        if (client.canTap(button))
            return client.tap(button);
    }
}

void PracticeBridge::send(const QJsonObject& envelope) {
    needsNickname |= envelope["messageCode"] == "newPlayer";
    // The delay of 0 ms lets the server's call return before the client reacts. The connection is
    // tested when the timer fires, since the client may have closed it by then and post throws
    // without one.
    client.clock.after(connection, 0ms, [this, envelope] {
        if (client.server.isConnected())
            deliver(envelope);
    });
}

void PracticeBridge::close() {
    client.clock.after(connection, 0ms, [this] {
        if (client.server.isConnected())
            client.server.closeConnection();
    });
}

void PracticeBridge::relay(const Json& request) {
    // Listeners hear of the request before the session does, and so before any answer to it.
    requested(request);
    session->receive(request.serialized());
}

void PracticeBridge::hangUp() {
    // The session goes first, so that anything it queues while it is torn down still ends with the
    // connection.
    session.reset();
    connection.end();
}

void PracticeBridge::tick() {
    // Nothing tells the bridge when the client's side closes, so each tick looks, and the session
    // ends within 100 ms of the client's time.
    if (!client.server.isConnected())
        hangUp();
    if (!isHeld)
        serverClock.advance(TICK);
}

} // namespace vx
