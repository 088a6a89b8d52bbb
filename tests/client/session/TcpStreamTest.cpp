/*
 * Checks a TCP stream against a real listener on this machine, noting its signals in a list. Two
 * things move it, and separately: waitUntil lets Qt's event loop bring news from the network,
 * while the connect timeout follows the test's clock. A test can thus let the timeout pass without
 * really waiting.
 */
#include "client/session/TcpStream.h"

#include "support/EngineTest.h"
#include "support/EventLoop.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace vx {
namespace {

using namespace testing;

class TcpStreamTest : public EngineTest {
protected:
    TcpStreamTest() {
        listener.listen(QHostAddress::LocalHost);
        stream->opened.connect(lifetime, [this] { events << "opened"; });
        stream->received.connect(lifetime, [this](const QByteArray& bytes) { received += bytes; });
        stream->closedByPeer.connect(lifetime, [this] { events << "closed"; });
        stream->failed.connect(lifetime, [this] { events << "failed"; });
    }

    void open(int port) {
        stream->open("127.0.0.1", port);
        clock.advance(0ms);
    }

    QTcpSocket& connectToListener() {
        open(listener.serverPort());
        // Both ends must be ready, as either may learn of the connection first. The returned
        // socket belongs to the listener, which deletes it.
        EXPECT_TRUE(waitUntil([this] { return stream->isOpen() && listener.hasPendingConnections(); }));
        return *listener.nextPendingConnection();
    }

    QTcpServer listener;
    std::shared_ptr<TcpStream> stream = make<TcpStream>();
    QStringList events;
    QByteArray received;
};

TEST_F(TcpStreamTest, CarriesBytesBothWaysAndTellsAPeersCloseFromAFailure) {
    QTcpSocket& peer = connectToListener();
    stream->write("ping");
    ASSERT_TRUE(waitUntil([&] { return peer.bytesAvailable() == 4; }));
    // Once connected, the timeout must no longer count: a late "failed" would show in the events
    // below.
    clock.advance(2 * TcpStream::CONNECT_TIMEOUT);

    // Four bytes repeated 250,000 times make a million, too much for one read, so the close must
    // not overtake the data.
    const QByteArray reply = peer.readAll().repeated(250'000);
    peer.write(reply);
    peer.disconnectFromHost();
    ASSERT_TRUE(waitUntil([this] { return events.size() > 1; }));

    EXPECT_THAT(events, ElementsAre("opened", "closed"));
    EXPECT_TRUE(received == reply);
}

TEST_F(TcpStreamTest, ClosingSendsWhatWasWrittenAndRaisesNothing) {
    QTcpSocket& peer = connectToListener();
    stream->write("last words");
    stream->close();
    ASSERT_TRUE(waitUntil([&] { return peer.state() == QAbstractSocket::UnconnectedState; }));

    EXPECT_EQ(peer.readAll(), "last words");
    EXPECT_THAT(events, ElementsAre("opened"));
}

TEST_F(TcpStreamTest, CanConnectAgainFromInsideItsOwnFailure) {
    // Listening and closing again yields a port that was just free, where a connection is refused.
    QTcpServer gone;
    gone.listen(QHostAddress::LocalHost);
    const int deadPort = gone.serverPort();
    gone.close();

    QList<int> nextPorts{deadPort, listener.serverPort()};
    stream->failed.connect(lifetime, [&] { stream->open("127.0.0.1", nextPorts.takeFirst()); });
    // Cut to 16 bits, this number would be the listener's own port and the first attempt would
    // succeed. It must fail instead, then the dead port, and only the third attempt opens.
    open(listener.serverPort() + 0x10000);
    ASSERT_TRUE(waitUntil([this] {
        clock.advance(0ms);
        return stream->isOpen();
    }));
    EXPECT_THAT(events, ElementsAre("failed", "failed", "opened"));
}

TEST_F(TcpStreamTest, GivesUpOnAHostThatDoesNotAnswer) {
    // Qt's event loop does not run, so the stream never hears that it is connected.
    open(listener.serverPort());
    clock.advance(TcpStream::CONNECT_TIMEOUT);
    EXPECT_THAT(events, ElementsAre("failed"));
}

} // namespace
} // namespace vx
