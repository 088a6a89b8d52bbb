/*
 * Runs a real `Listener` on loopback TCP and checks logins, time limits, connection limits and
 * served content on both its HTTP port and its framed socket port. Client sockets make progress
 * while the event loop runs, so the helpers wait through `eventually`. That wait gives up after 20
 * s of real time, while the server's limits follow the fixture's `clock`, which the tests move
 * themselves. A login crosses both ports: `logIn` fetches a token over HTTP and signs on with it
 * over a framed socket.
 */
#include "engine/net/FrameCodec.h"
#include "practice-server/Player.h"
#include "practice-server/net/Listener.h"
#include "practice-server/net/Overlay.h"
#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace vx::practice {
namespace {

// Checks the condition before the deadline, so one that holds already succeeds without running an
// event. The condition may change state on each try, as the one in `receives` does.
bool eventually(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(20s);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

struct LoopbackSocket : QTcpSocket {
    explicit LoopbackSocket(int port) { connectToHost(QHostAddress::LocalHost, port); }

    bool isConnected() {
        return eventually([&] { return state() == QAbstractSocket::ConnectedState; });
    }
    bool isClosed() {
        return eventually([&] { return state() == QAbstractSocket::UnconnectedState; });
    }
};

struct FramedSocket : LoopbackSocket {
    using LoopbackSocket::LoopbackSocket;

    /// Whether a ping is answered, which shows that the server holds the connection.
    bool isHeld() {
        write(encodeFrame(R"(["ping"])"));
        return receives("pong");
    }

    // Takes at most one frame from the decoder per try and drops those with another code. Messages
    // must therefore be awaited in the order they arrive: one that came before an awaited message
    // is gone.
    bool receives(const QString& code) {
        return eventually([&] {
            decoder.append(readAll());
            const auto text = decoder.next();
            return text && Json::parse(*text).value()["messageCode"].text() == code;
        });
    }

    FrameDecoder decoder;
};

QByteArray signOn(const QString& internalToken) {
    return encodeFrame(Json(QJsonArray{"authenticationIn", internalToken, "en", "DOWNLOAD", -1, ""}).serialized());
}

class Loopback : public ServerTest {
protected:
    /// The body of the answer to a plain HTTP request.
    QByteArray get(const QString& target) const {
        LoopbackSocket socket(listener.httpPort());
        return get(socket, target);
    }
    /// The same on a connection that stays open for the next request.
    static QByteArray get(QTcpSocket& socket, const QString& target) {
        socket.write("GET " + target.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray answer;
        QByteArray body;
        EXPECT_TRUE(eventually([&] {
            answer += socket.readAll();
            body = answer.mid(answer.indexOf("\r\n\r\n") + 4);
            // The answer is whole once the bytes after the blank line are as many as the header
            // says: under `content-length: 12`, eleven bytes of body look for 11 and wait on. The
            // line break in the pattern keeps a 1 from matching that 12. Since nothing waits for
            // the server to close, the connection can carry another request.
            return answer.toLower().contains("content-length: " + QByteArray::number(body.size()) + "\r\n");
        }));
        return body;
    }

    /// A connection on which a member has logged in, as the client does it.
    std::unique_ptr<FramedSocket> logIn(const QString& name) const {
        const Json login = unwrap(get(endpoint("auth", {{"username", name}, {"password", "x"}})));
        auto socket = std::make_unique<FramedSocket>(listener.socketPort());
        socket->write(signOn(login["internalToken"].text()));
        // Without this wait a test could advance the clock while the connection still counts as
        // not logged in.
        EXPECT_TRUE(socket->receives("playerInfo"));
        return socket;
    }

    /// Idle connections, opened one after the other.
    template <typename Socket>
    std::vector<std::unique_ptr<Socket>> openIdle(std::size_t count, quint16 port) {
        std::vector<std::unique_ptr<Socket>> opened;
        while (opened.size() < count) {
            opened.push_back(std::make_unique<Socket>(port));
            // Waiting for each connection before opening the next fixes their order of age, so
            // index 0 is the oldest when a limit starts to close them.
            EXPECT_TRUE(opened.back()->isConnected()) << opened.size();
        }
        return opened;
    }

    LogCapture log;
    Listener listener{server};
};

TEST_F(Loopback, ALoginLeadsToASeatThatOutlivesItsSocket) {
    // The name holds what a wrong decoding would change: `+` could become a space, `&` could end
    // the parameter, and `%41`, sent as `%2541`, would turn into `A` if decoded twice.
    const Json login = unwrap(get(endpoint("auth", {{"username", "a+b &%41 龙"}, {"password", "x"}})));
    const QJsonArray signOnInChinese{"authenticationIn", login["internalToken"].text(), "zh", "DOWNLOAD", -1, ""};
    const int port = login["lobbyServerSocketPorts"][0].integer();
    {
        FramedSocket socket(port);
        // Three frames go out in one write, so the server has to split them and handle them in
        // order: the join depends on the sign-on before it.
        socket.write(encodeFrame(R"(["ping"])") + encodeFrame(Json(signOnInChinese).serialized()) +
                     encodeFrame(Json(QJsonArray{"joinRegularTable", NIUNIU_CASH, "50", 0, ""}).serialized()));
        ASSERT_TRUE(socket.receives("pong"));
        ASSERT_TRUE(socket.receives("tableJoinSuccess"));
    }
    const Player again(server, "a+b &%41 龙");
    EXPECT_EQ(again.last("playerInfo")["nickName"].text(), "a+b &%41 龙");
    EXPECT_TRUE(again.last("tableReconnectMessage").exists());

    const Json names = unwrap(get(endpoint("gameNameDictionary", {{"language", "zh"}}, login["httpToken"].text())));
    EXPECT_THAT(names["items"].items(),
                testing::Contains(Json(QJsonObject{{"enName", "Tea House"}, {"xxName", "茶馆"}})));
}

TEST_F(Loopback, BadBytesCloseOnlyTheirOwnSocket) {
    FramedSocket bystander(listener.socketPort());
    for (const QByteArray& bytes :
         {encodeFrame("{"), QByteArray("\0\0\0\3abc", 7), QByteArray(4, '\0'), QByteArray("GET / HTTP/1.1\r\n\r\n")}) {
        FramedSocket socket(listener.socketPort());
        socket.write(bytes);
        EXPECT_TRUE(eventually([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
    }
    bystander.write(encodeFrame(R"(["ping"])"));
    EXPECT_TRUE(bystander.receives("pong"));
}

TEST_F(Loopback, AConnectionHasAMinuteFromItsOpeningToLogInPingsOrNot) {
    FramedSocket silent(listener.socketPort());
    FramedSocket talking(listener.socketPort());
    ASSERT_TRUE(talking.isHeld());
    const auto loggedIn = logIn("anna");

    // The steps add up to 59 s, and the pings and refused sign-ons in between must not restart the
    // minute. One more second then closes both connections that have not logged in.
    for (const auto step : {20s, 20s, 19s}) {
        clock.advance(step);
        ASSERT_TRUE(talking.isHeld());
        talking.write(signOn("made up"));
        ASSERT_TRUE(talking.receives("errorMessage"));
    }
    EXPECT_EQ(silent.state(), QAbstractSocket::ConnectedState);
    clock.advance(1s);
    EXPECT_TRUE(silent.isClosed());
    EXPECT_TRUE(talking.isClosed());
    EXPECT_THAT(log.text(), testing::HasSubstr("Closing a connection that has not logged in within 60 s"));

    clock.advance(House::TIME_TO_LOG_IN);
    EXPECT_TRUE(loggedIn->isHeld());
}

TEST_F(Loopback, IdleConnectionsGiveWayOldestFirstAndNeverToTheLoggedIn) {
    constexpr std::size_t most = House::MOST_AWAITING_LOGIN;
    constexpr std::size_t beyond = 16;
    // With the limit of 64 that the log names, 80 connections are opened: indices 0 to 15 are
    // closed and 16 to 79 stay.
    const auto idle = openIdle<FramedSocket>(most + beyond, listener.socketPort());
    for (std::size_t index = 0; index < beyond; ++index)
        ASSERT_TRUE(idle[index]->isClosed()) << index;
    EXPECT_THAT(log.text(), testing::HasSubstr("Closing the oldest of 64 connections that have not logged in"));
    EXPECT_TRUE(idle.back()->isHeld());

    // Anna's connection starts as one more that has not logged in, so it pushes out index 16. Once
    // signed on it no longer counts, and the 128 connections opened below do not displace it.
    const auto player = logIn("anna");
    EXPECT_TRUE(idle[beyond]->isClosed());
    EXPECT_TRUE(idle[beyond + 1]->isHeld());
    const auto more = openIdle<FramedSocket>(2 * most, listener.socketPort());
    EXPECT_TRUE(more.back()->isHeld());
    EXPECT_TRUE(player->isHeld());
}

TEST_F(Loopback, AnHttpConnectionHasHalfAMinuteForEachRequest) {
    LoopbackSocket silent(listener.httpPort());
    LoopbackSocket halfway(listener.httpPort());
    LoopbackSocket served(listener.httpPort());
    ASSERT_TRUE(silent.isConnected() && halfway.isConnected());
    halfway.write("GET /geo HTTP/1.1\r\nHo");
    ASSERT_FALSE(get(served, "/geo").isEmpty());

    // `served` asks again at 29 s, which gives it a new half minute, up to 59 s. It therefore
    // outlives the other two at 30 s and is closed once the clock stands at 60 s.
    clock.advance(Listener::TIME_FOR_A_REQUEST - 1s);
    ASSERT_FALSE(get(served, "/geo").isEmpty());
    EXPECT_EQ(halfway.state(), QAbstractSocket::ConnectedState);
    clock.advance(1s);
    EXPECT_TRUE(silent.isClosed());
    EXPECT_TRUE(halfway.isClosed());
    EXPECT_THAT(log.text(), testing::HasSubstr("Closing a connection that has not sent a whole request within 30 s"));
    EXPECT_EQ(served.state(), QAbstractSocket::ConnectedState);

    clock.advance(Listener::TIME_FOR_A_REQUEST);
    EXPECT_TRUE(served.isClosed());
}

TEST_F(Loopback, IdleHttpConnectionsGiveWayOldestFirst) {
    constexpr std::size_t beyond = 16;
    const auto idle = openIdle<LoopbackSocket>(Listener::MOST_UNFINISHED_REQUESTS + beyond, listener.httpPort());
    for (std::size_t index = 0; index < beyond; ++index)
        ASSERT_TRUE(idle[index]->isClosed()) << index;

    // This request opens a connection of its own, which displaces the oldest one left, at index
    // `beyond`.
    EXPECT_EQ(Json::parse(get("/geo")).value()["query"].text(), "127.0.0.1");
    EXPECT_TRUE(idle[beyond]->isClosed());
    EXPECT_FALSE(get(*idle.back(), "/geo").isEmpty());
}

TEST_F(Loopback, ServesTheBannersTheVersionAndTheServiceThatItsOverlayNames) {
    const int count =
        Json::parse(get("/assets/banner/th/config.json?v=595")).value()["BannerConfig"]["numberofimage"].integer();
    EXPECT_FALSE(QImage::fromData(get(QString("/assets/banner/th/%1.jpg?v=595").arg(count)), "JPEG").isNull());
    const Json version = Json::parse(get("/mobileNiuniu/35/android_current_version.json?v=0.5")).value();
    EXPECT_TRUE(version.isObject());
    EXPECT_FALSE(version["version"].exists());

    const QTemporaryDir folder;
    writeOverlay(folder.path(), listener.httpPort(), Game::Solvarra);
    QFile file(folder.filePath("deployment.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The test uses the port and the path of the written address; `get` connects to the local host
    // by itself.
    const QUrl service(Json::parse(file.readAll()).value()["geoLocationServices"][0].text());
    EXPECT_EQ(service.port(), listener.httpPort());
    EXPECT_EQ(Json::parse(get(service.path())).value()["query"].text(), "127.0.0.1");
}

} // namespace
} // namespace vx::practice
