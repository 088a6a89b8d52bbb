#pragma once

#include "practice-server/PracticeServer.h"
#include "support/scenario/ScriptedClient.h"

namespace vx {

/// Puts the practice server behind a scripted client that has not started yet, in place of the script. The server has a
/// clock of its own, which follows the client's unless it is held.
class PracticeBridge final : private practice::Peer {
public:
    static constexpr auto TICK = 100ms;

    /// The game code chooses the client's edition. The speed hurries the tables and tournaments.
    PracticeBridge(ScriptedClient& client, const QString& gameCode, std::uint64_t seed, double speed = 1);
    ~PracticeBridge() override;

    /// Each request, at the instant at which the client sends it.
    Signal<Json> requested;
    /// Takes each message on its way to the client. At first it posts it unchanged.
    std::function<void(const QJsonObject& envelope)> deliver;
    /// While this is set, no time passes at the server, though it still answers.
    bool isHeld = false;

    /// Logs the member in through the login screen, and gives a new one a nickname.
    void logIn();
    /// From the lobby, taps its way to a seat at the cash table in this row of the list, and gives the table's id.
    QString sitDown(int row = 0);
    /// Makes the plainest move that the table in front offers, if there is any.
    void makeMove();

private:
    void send(const QJsonObject& envelope) override;
    void close() override;
    void relay(const Json& request);
    void hangUp();
    void tick();

    ScriptedClient& client;
    ManualClock serverClock;
    practice::PracticeServer server;
    std::unique_ptr<practice::Session> session;
    bool needsNickname = false;
    Lifetime connection;
    Lifetime lifetime;
};

} // namespace vx
