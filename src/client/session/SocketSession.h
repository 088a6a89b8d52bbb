#pragma once

#include "client/protocol/Requests.h"
#include "client/session/ISocket.h"

namespace vx {

class IPreloader;

/// Holds the current socket. It finds a lobby server that answers, asks it for the proof, and carries the requests.
///
/// A connection that cannot be made, or that breaks, is won back by itself: the servers are tried in their order, from
/// the first, round after round, until one proves the connection and keeps it, or the give-up ends the session. A
/// server that closes the connection ends the session at once, and so does any loss after the account has logged in
/// elsewhere.
class SocketSession final : public IRequestSink {
public:
    /// How long the player waits without a connection before the session ends.
    static constexpr Seconds GIVE_UP_AFTER{10};
    /// The wait before the next round of servers, after none of the last one answered.
    static constexpr Milliseconds ROUND_PAUSE{1000};
    /// A proved connection that breaks sooner than this has not won the session back: the reconnection goes on, with
    /// the time that is left of its give-up and the number of its round.
    static constexpr Seconds BRIEF_CONNECTION{5};
    /// After a brief connection the next try waits, twice as long after each further one, up to the longest wait.
    static constexpr Milliseconds FIRST_WAIT_AFTER_BRIEF{500};
    static constexpr Milliseconds LONGEST_WAIT_AFTER_BRIEF{2000};
    /// The player is shown the number of the round up to this one.
    static constexpr int NUMBERED_TRIES = 3;

    explicit SocketSession(IPreloader& host) : host(host) {}

    /// Null before the first login and after every close.
    ISocket* socket() const { return current.get(); }

    /// Connects a new socket to the first host and port. False when there is no usable pair.
    bool createSocketAndStartConnecting();
    void CloseCurrentSocket();
    /// Closes the socket and ends the session.
    void CloseSocketHandler();

    /// The server has proved the connection. Once it has lasted, the reconnection is over.
    void connectionProved();
    /// The server has let the account in somewhere else, so this session is not to be won back, and its end says why.
    void loggedInElsewhere() { isTakenOver = true; }
    /// Until the next socket, also once the session has ended without this one's close.
    bool isLoggedInElsewhere() const { return isTakenOver; }

    /// Dropped while there is no socket, and while the connection is being won back.
    void sendJson(const QJsonArray& request) override;

private:
    bool connectToSelected(bool firstTime);
    void prove();
    void failOver(const QString& reason);
    /// Starts again from the first server, at once or, after a brief connection, after a wait.
    void winBack();
    Milliseconds waitAfterLoss();
    /// Starts the next round of servers after the pause.
    void startRoundAfter(Milliseconds pause);
    void announceRound();
    /// Runs while the player has no proved connection.
    void startGivingUp();
    void settle();
    bool isReconnecting() const { return givingUp.isInUse(); }

    IPreloader& host;
    std::shared_ptr<ISocket> current;
    /// The number of the round of servers that the reconnection is on.
    int round = 0;
    /// The wait after the next brief connection of this reconnection.
    Milliseconds waitAfterBrief = FIRST_WAIT_AFTER_BRIEF;
    /// What is left of the give-up. The time that a brief connection was up does not count.
    Seconds waitLeft = GIVE_UP_AFTER;
    Milliseconds offlineSince{};
    bool isTakenOver = false;
    Lifetime listening;
    Lifetime givingUp;
    Lifetime nextRound;
    /// Runs from a proof until the connection has lasted.
    Lifetime settling;
};

} // namespace vx
