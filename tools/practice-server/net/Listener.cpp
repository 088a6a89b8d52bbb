/*
 * Connects two loopback ports to a practice server. HTTP requests are answered from its website,
 * while each connection to the other port gets a Link, which turns incoming bytes into requests
 * for a session and envelopes back into frames. HTTP connections are also entered in a waiting
 * room that aborts those too slow to send a request.
 */
#include "practice-server/net/Listener.h"

#include "engine/base/Guard.h"
#include "engine/net/FrameCodec.h"

#include <QTcpSocket>

namespace vx::practice {

/// One accepted socket and its session.
class Listener::Link final : public Peer {
public:
    Link(PracticeServer& server, QTcpSocket& socket) : socket(socket), session(server.connect(*this)) {}

    // One read may bring several frames or part of one; the decoder keeps an unfinished rest for
    // the next call. Once it has skipped anything, the text it returned is dropped and the session
    // closed.
    void read() {
        decoder.append(socket.readAll());
        while (const auto text = decoder.next()) {
            if (decoder.hasSkipped())
                break;
            session->receive(*text);
        }
        if (decoder.hasSkipped() || decoder.overLimit())
            session->close();
    }

    void send(const QJsonObject& envelope) override {
        // Whatever is sent after close() is dropped here, since the socket has then left the
        // connected state.
        if (socket.state() == QAbstractSocket::ConnectedState)
            socket.write(encodeFrame(Json(envelope).serialized()));
    }

    // Qt still writes out what is pending before it disconnects, so a last message gets through.
    void close() override { socket.disconnectFromHost(); }

private:
    QTcpSocket& socket;
    FrameDecoder decoder;
    // Declared last and so destroyed first: the session can still reach its peer's socket while it
    // ends.
    std::unique_ptr<Session> session;
};

/// Shows each HTTP connection to the listener before the HTTP server takes it.
class Listener::HttpSockets final : public QTcpServer {
public:
    HttpSockets(Listener& listener, QObject& parent) : QTcpServer(&parent), listener(listener) {}

private:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // Comes before the socket is handed on, so the time limit runs from the opening of the
        // connection.
        guarded([&] { listener.watch(*socket); });
        addPendingConnection(socket);
    }

    Listener& listener;
};

Listener::Listener(PracticeServer& server, quint16 httpPort, quint16 socketPort)
    : server(server), requests(server.clock(), MOST_UNFINISHED_REQUESTS, TIME_FOR_A_REQUEST, "sent a whole request") {
    auto* httpSockets = new HttpSockets(*this, http);
    if (!httpSockets->listen(QHostAddress::LocalHost, httpPort)) {
        // Copied before the server that holds the text is deleted.
        const QString reason = httpSockets->errorString();
        delete httpSockets;
        throw Error(QString("Cannot listen for HTTP on port %1: %2").arg(httpPort).arg(reason));
    }
    httpPort_ = httpSockets->serverPort();
    http.bind(httpSockets);
    if (!sockets.listen(QHostAddress::LocalHost, socketPort))
        throw Error(QString("Cannot listen on port %1: %2").arg(socketPort).arg(sockets.errorString()));
    // The website can be told the port only now, as a requested 0 has just become a real one.
    server.website().setSocketPort(sockets.serverPort());

    http.setMissingHandler([&server](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        // This error reply is what goes out unless the website's answer replaces it.
        HttpReply reply{static_cast<int>(QHttpServerResponder::StatusCode::InternalServerError), "text/plain"};
        guarded([&] { reply = server.website().get(request.url()); });
        responder.write(reply.body, reply.contentType, static_cast<QHttpServerResponder::StatusCode>(reply.status));
    });
    QObject::connect(&sockets, &QTcpServer::newConnection, &sockets, [this] {
        guarded([this] {
            while (QTcpSocket* socket = sockets.nextPendingConnection())
                accept(*socket);
        });
    });
}

// Defined here because destroying the links needs the whole Link class, which the header only
// declares.
Listener::~Listener() = default;

void Listener::accept(QTcpSocket& socket) {
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Link& link = *(links[&socket] = std::make_unique<Link>(server, socket));
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [&link] { guarded([&link] { link.read(); }); });

    // Queued, because closing a socket can report the disconnection at once, while its session is still at work.
    const auto forget = [this, &socket] {
        // Cuts the socket's signals before the link goes, as the readyRead handler holds a
        // reference to it.
        socket.disconnect();
        guarded([&] { links.erase(&socket); });
        socket.deleteLater();
    };
    QObject::connect(&socket, &QTcpSocket::disconnected, &socket, forget, Qt::QueuedConnection);
}

void Listener::watch(QTcpSocket& httpSocket) {
    // Whatever the server writes is a reply, and the time for the next request starts with it.
    const auto awaitRequest = [this, socket = &httpSocket] {
        // Leaving and entering again restarts the time. On the first call the socket has not
        // entered yet.
        requests.leave(socket);
        requests.enter(socket, [socket] { socket->abort(); });
    };
    const auto forget = [this, socket = &httpSocket] { requests.leave(socket); };
    awaitRequest();
    QObject::connect(&httpSocket, &QTcpSocket::bytesWritten, &httpSocket, [awaitRequest] { guarded(awaitRequest); });
    QObject::connect(&httpSocket, &QTcpSocket::disconnected, &httpSocket, [forget] { guarded(forget); });
    // Catches a socket deleted without a disconnection. The pointer serves only as a key here, as
    // the socket is already being destroyed.
    QObject::connect(&httpSocket, &QObject::destroyed, [forget] { guarded(forget); });
}

} // namespace vx::practice
