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

bool eventually(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(20s);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

struct FramedSocket : QTcpSocket {
    explicit FramedSocket(int port) { connectToHost(QHostAddress::LocalHost, port); }

    /// Whether a ping is answered, which shows that the server holds the connection.
    bool isHeld() {
        write(encodeFrame(R"(["ping"])"));
        return receives("pong");
    }

    bool isClosed() {
        return eventually([&] { return state() == QAbstractSocket::UnconnectedState; });
    }

    bool receives(const QString& code) {
        return eventually([&] {
            decoder.append(readAll());
            const auto text = decoder.next();
            return text && Json::parse(*text).value()["messageCode"].text() == code;
        });
    }

    FrameDecoder decoder;
};

class Loopback : public ServerTest {
protected:
    /// The body of the answer to a plain HTTP request.
    QByteArray get(const QString& target) const {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, listener.httpPort());
        socket.write("GET " + target.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray answer;
        QByteArray body;
        EXPECT_TRUE(eventually([&] {
            answer += socket.readAll();
            body = answer.mid(answer.indexOf("\r\n\r\n") + 4);
            return answer.toLower().contains("content-length: " + QByteArray::number(body.size()) + "\r\n");
        }));
        return body;
    }

    LogCapture log;
    Listener listener{server};
};

TEST_F(Loopback, ALoginLeadsToASeatThatOutlivesItsSocket) {
    const Json login = unwrap(get(endpoint("auth", {{"username", "a+b &%41 龙"}, {"password", "x"}})));
    const QJsonArray signOn{"authenticationIn", login["internalToken"].text(), "zh", "DOWNLOAD", -1, ""};
    const int port = login["lobbyServerSocketPorts"][0].integer();
    {
        FramedSocket socket(port);
        socket.write(encodeFrame(R"(["ping"])") + encodeFrame(Json(signOn).serialized()) +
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

TEST_F(Loopback, ClosesAConnectionThatSaysNothingForAMinuteBeforeItsLogin) {
    FramedSocket silent(listener.socketPort());
    FramedSocket talking(listener.socketPort());
    ASSERT_TRUE(talking.isHeld());
    const Json login = unwrap(get(endpoint("auth", {{"username", "anna"}, {"password", "x"}})));
    FramedSocket loggedIn(listener.socketPort());
    loggedIn.write(encodeFrame(
        Json(QJsonArray{"authenticationIn", login["internalToken"].text(), "en", "DOWNLOAD", -1, ""}).serialized()));
    ASSERT_TRUE(loggedIn.receives("playerInfo"));

    clock.advance(Session::SILENCE_BEFORE_LOGIN - 1s);
    ASSERT_TRUE(talking.isHeld());
    EXPECT_EQ(silent.state(), QAbstractSocket::ConnectedState);
    clock.advance(1s);
    EXPECT_TRUE(silent.isClosed());
    EXPECT_THAT(log.text(), testing::HasSubstr("has said nothing for 60 s"));
    ASSERT_TRUE(talking.isHeld());

    clock.advance(Session::SILENCE_BEFORE_LOGIN);
    EXPECT_TRUE(talking.isClosed());
    EXPECT_TRUE(loggedIn.isHeld());
}

TEST_F(Loopback, ClosesAConnectionBeyondTheMostAtOnce) {
    std::vector<std::unique_ptr<FramedSocket>> open;
    for (std::size_t count = 0; count < Listener::MOST_CONNECTIONS; ++count)
        ASSERT_TRUE(open.emplace_back(std::make_unique<FramedSocket>(listener.socketPort()))->isHeld()) << count;

    FramedSocket beyond(listener.socketPort());
    EXPECT_TRUE(beyond.isClosed());
    EXPECT_THAT(log.text(), testing::HasSubstr("Refusing a connection: 64 are open"));
    EXPECT_TRUE(open.back()->isHeld());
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
    const QUrl service(Json::parse(file.readAll()).value()["geoLocationServices"][0].text());
    EXPECT_EQ(service.port(), listener.httpPort());
    EXPECT_EQ(Json::parse(get(service.path())).value()["query"].text(), "127.0.0.1");
}

} // namespace
} // namespace vx::practice
