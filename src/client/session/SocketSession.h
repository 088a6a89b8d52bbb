#pragma once

#include "client/protocol/Requests.h"
#include "client/session/ISocket.h"

namespace vx {

class IPreloader;

/// Holds the current socket. It finds a lobby server that answers, asks it for the proof, and carries the requests.
class SocketSession final : public IRequestSink {
public:
    explicit SocketSession(IPreloader& host) : host(host) {}

    /// Null before the first login and after every close.
    ISocket* socket() const { return current.get(); }

    /// Connects a new socket to the first host and port. False when there is no usable pair.
    bool createSocketAndStartConnecting();
    void CloseCurrentSocket();
    /// Closes the socket and ends the session.
    void CloseSocketHandler();

    /// Dropped while there is no socket.
    void sendJson(const QJsonArray& request) override;

private:
    bool connectToSelected(bool firstTime);
    void prove();
    void failOver(const QString& reason);

    IPreloader& host;
    std::shared_ptr<ISocket> current;
    Lifetime listening;
    Lifetime givingUp;
};

} // namespace vx
