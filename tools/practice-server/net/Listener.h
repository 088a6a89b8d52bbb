#pragma once

#include "practice-server/PracticeServer.h"

#include <QHttpServer>
#include <QTcpServer>

namespace vx::practice {

/// Puts a server on the loopback interface: its website on one port and its framed socket on another.
class Listener {
public:
    /// How long an HTTP connection may take to send a whole request, counted from its opening or from the last reply
    /// that it was sent, and how many may be doing so at once.
    static constexpr auto TIME_FOR_A_REQUEST = 30s;
    static constexpr std::size_t MOST_UNFINISHED_REQUESTS = 64;

    /// A port of 0 is any free one. Throws when a port cannot be had.
    explicit Listener(PracticeServer& server, quint16 httpPort = 0, quint16 socketPort = 0);
    ~Listener();

    quint16 httpPort() const { return httpPort_; }
    quint16 socketPort() const { return sockets.serverPort(); }

private:
    class Link;
    class HttpSockets;

    void accept(QTcpSocket& socket);
    void watch(QTcpSocket& httpSocket);

    PracticeServer& server;
    WaitingRoom requests;
    QHttpServer http;
    quint16 httpPort_ = 0;
    QTcpServer sockets;
    std::map<const QTcpSocket*, std::unique_ptr<Link>> links;
};

} // namespace vx::practice
