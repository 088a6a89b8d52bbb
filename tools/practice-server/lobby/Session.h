#pragma once

#include "practice-server/lobby/Lobby.h"

namespace vx::practice {

/// The server's end of one connection, from `ping` to its loss. It must not outlive its peer or its server.
class Session {
public:
    Session(House& house, Lobby& lobby, Peer& peer) : house(house), lobby(lobby), peer(peer) { awaitLogin(); }
    /// Counts as the loss of the connection.
    ~Session();

    /// Takes the JSON text of one request. A malformed one closes the connection.
    void receive(const QByteArray& json);
    /// Closes the connection and takes no further requests.
    void close();

private:
    void signOn(const QString& internalToken, const QString& language);
    void signOff();
    void giveWay();
    /// Has the connection closed unless it logs in soon. Neither a ping nor a failed login buys it more time.
    void awaitLogin();

    House& house;
    Lobby& lobby;
    Peer& peer;
    Account* account = nullptr;
    bool closed = false;
    Lifetime lifetime;
};

} // namespace vx::practice
