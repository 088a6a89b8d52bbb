/*
 * Runs one `QTcpSocket` at a time and translates its signals into those of `ByteStream`. `open`
 * defers the attempt, `listen` wires the new socket, and failures pass through `close` before they
 * are reported. `connecting` holds first the deferred start and then the timeout, so ending it
 * cancels whichever is pending.
 */
#include "client/session/TcpStream.h"

#include "engine/base/Clock.h"
#include "engine/base/Guard.h"

#include <QTcpSocket>

namespace vx {

void TcpStream::open(const QString& host, int port) {
    close();

    // Qt reports some failures from inside connectToHost, so the attempt starts as an event of its own.
    Clock::Obj().after(connecting, 0ms, [this, host, port] {
        // The cast below would wrap silently: 70000 would become port 4464.
        if (!std::in_range<quint16>(port))
            return fail("the port is out of range", failed);
        socket = new QTcpSocket;
        listen();
        Clock::Obj().after(connecting, CONNECT_TIMEOUT, [this] { fail("the host did not answer", failed); });
        socket->connectToHost(host, quint16(port));
    });
}

bool TcpStream::isOpen() const {
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

void TcpStream::write(const QByteArray& bytes) {
    // Qt sends from its event loop. A flush could report a broken connection in the middle of the sender's handler.
    if (isOpen())
        socket->write(bytes);
}

void TcpStream::close() {
    connecting.end();
    if (QTcpSocket* const old = std::exchange(socket, nullptr)) {
        // Disconnected first, so that neither the flush nor the abort can report back into this
        // stream. Deletion is deferred because the close may run inside one of the socket's own
        // signals.
        old->disconnect();
        old->flush();
        old->abort();
        old->deleteLater();
    }
}

void TcpStream::listen() {
    QObject::connect(socket, &QTcpSocket::connected, [this] {
        guarded([this] {
            connecting.end();
            // Turns off the delay that gathers small writes into larger packets.
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            opened();
        });
    });
    QObject::connect(socket, &QTcpSocket::readyRead, [this] { guarded([this] { received(socket->readAll()); }); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError error) {
        guarded([this, error] {
            if (error == QAbstractSocket::RemoteHostClosedError)
                finishAsClosedByPeer();
            else if (error == QAbstractSocket::SocketAccessError)
                fail(socket->errorString(), refused);
            else
                fail(socket->errorString(), failed);
        });
    });
}

void TcpStream::fail(const QString& reason, Signal<QString>& signal) {
    // Closed before the signal, because a listener may open the next connection from inside it,
    // and a later close would cut that one off.
    close();
    signal(reason);
}

void TcpStream::finishAsClosedByPeer() {
    close();
    closedByPeer();
}

} // namespace vx
