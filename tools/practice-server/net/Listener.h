#pragma once

#include "practice-server/PracticeServer.h"

#include <QHttpServer>
#include <QTcpServer>

namespace vx::practice {

/// Puts a server on the loopback interface: its website on one port and its framed socket on another.
class Listener {
public:
    /// Five tables of six, their onlookers and the tests fit well within it. A connection beyond it is closed at once.
    static constexpr std::size_t MOST_CONNECTIONS = 64;

    /// A port of 0 is any free one. Throws when a port cannot be had.
    explicit Listener(PracticeServer& server, quint16 httpPort = 0, quint16 socketPort = 0);
    ~Listener();

    quint16 httpPort() const { return httpPort_; }
    quint16 socketPort() const { return sockets.serverPort(); }

private:
    class Link;

    void accept(QTcpSocket& socket);

    PracticeServer& server;
    QHttpServer http;
    quint16 httpPort_ = 0;
    QTcpServer sockets;
    std::map<const QTcpSocket*, std::unique_ptr<Link>> links;
};

} // namespace vx::practice
