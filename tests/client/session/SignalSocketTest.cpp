/*
 * Runs a socket against a scripted server and a clock that tests advance by hand, to check
 * framing, pacing, reconnecting and idle limits. Bytes or time go in, and the handlers on the
 * pushed screen turn each message or event into a string in the shared list. Comparing that list
 * therefore checks both what arrived and in which order.
 */
#include "client/session/SignalSocket.h"

#include "client/protocol/SessionMessages.h"
#include "client/session/SessionTest.h"
#include "engine/base/Guard.h"
#include "support/LogCapture.h"
#include "support/scenario/ScriptedServer.h"

#include <QtEndian>

namespace vx {
namespace {

using namespace testing;

// The fixture's handler notes the code alone, so a delivered errorFrame("a") appears in the list
// as "a".
QByteArray errorFrame(const QString& code) {
    return encodeFrame(Json(ScriptedServer::envelope("errorMessage", code)).serialized());
}

class SignalSocketTest : public SessionTest {
protected:
    SignalSocketTest() {
        listener->on<ErrorMessageData>(lifetime, [this](const auto& message) { calls << message.errorCode; });
        listener->on<ConnClosedData>(lifetime, [this] { calls << "closed"; });
        listener->on<IdleWarningData>(lifetime, [this](const auto& event) { calls << numberText(event.secondsLeft); });
        listener->on<SocketInvalidCurrentTryData>(
            lifetime, [this](const auto& event) { calls << "try " + numberText(event.currentTry); });
        connect();
    }

    // Advancing by nothing runs the work that is already due without using up any of the time that
    // the tests measure.
    void connect() {
        socket->connect("lobby.example", 7000);
        socket->setValid(true);
        clock.advance(0ms);
    }

    void sendRequest() { socket->sendJson(QJsonArray{"refreshWallet"}); }

    // Members are initialised in this order: the server is installed before the socket is asked
    // for, and the constructor's body can use all three.
    ScriptedServer& server = ScriptedServer::install(clock);
    std::shared_ptr<RecordingScreen> listener = pushed("listener");
    std::shared_ptr<ISocket> socket = Director::getNewSignalSocket();
};

TEST_F(SignalSocketTest, DeliversWholeFramesInOrderAndDropsThoseThatSayNothing) {
    const QByteArray bytes = errorFrame("a") + encodeFrame("no json") + encodeFrame("[]") + errorFrame("b");
    // Without its last five bytes the frame of b is incomplete and must wait. The two frames
    // between a and b are whole but lead to no call.
    server.sendBytes(bytes.chopped(5));
    EXPECT_THAT(takeCalls(), ElementsAre("a"));

    server.sendBytes(bytes.right(5));
    EXPECT_THAT(takeCalls(), ElementsAre("b"));
}

TEST_F(SignalSocketTest, WithTheDebugSwitchOnADamagedFrameEndsItsArrival) {
    LogCapture log;
    Debug::turnOn();
    QStringList failures;
    failureReported().connect(lifetime, [&](const QString& failure) { failures << failure; });
    // Overwrites two bytes behind the four-byte length, so the frame keeps its size and only its
    // content is damaged.
    const QByteArray damaged = encodeFrame("[]").replace(4, 2, "xx");

    for (const QByteArray& bad : {damaged, encodeFrame("no json")}) {
        server.sendBytes(errorFrame("a") + bad + errorFrame("b"));
        EXPECT_THAT(takeCalls(), ElementsAre("a"));
        // The bad frame stopped the delivery with b still held back. An arrival without bytes is
        // enough to make the socket go on.
        server.sendBytes({});
        EXPECT_THAT(takeCalls(), ElementsAre("b"));
    }
    EXPECT_EQ(failures.size(), 2);
}

TEST_F(SignalSocketTest, ABurstIsSpreadOverFramesAndAnEmptyQueueAsksForNone) {
    // This handler runs besides the fixture's, which still notes each message, and makes every
    // delivery cost 1 ms of the clock.
    listener->on<ErrorMessageData>(lifetime, [this] { clock.stall(1ms); });
    server.sendBytes(errorFrame("a"));
    // Taken with the queue empty again, as the count that the socket must return to after the
    // burst.
    const int waitingWhenIdle = clock.pendingCount();
    calls.clear();

    std::vector<qsizetype> deliveredByFrame;
    for (int message = 0; message < 50; ++message)
        server.post(ScriptedServer::envelope("errorMessage", "a"));
    const Connection watcher =
        clock.everyFrame(lifetime, [&](double) { deliveredByFrame.push_back(takeCalls().size()); });
    clock.advance(1s);
    deliveredByFrame.resize(4);
    // At 1 ms each, a frame takes 21 messages before the rest must wait: 21 + 21 + 8 = 50, and the
    // fourth frame finds nothing left.
    EXPECT_THAT(deliveredByFrame, ElementsAre(21, 21, 8, 0));

    // The watcher is pending work too, so it has to go before the counts are compared. It is
    // const, hence the cancelled copy.
    Connection(watcher).cancel();
    EXPECT_EQ(clock.pendingCount(), waitingWhenIdle);
}

TEST_F(SignalSocketTest, ClosingInAHandlerDiscardsWhatIsQueuedAndStopsEveryTimer) {
    // The exchange empties the fixture's pointer first, so the socket loses this owner while it is
    // still delivering a.
    listener->on<ErrorMessageData>(lifetime, [this] { std::exchange(socket, nullptr)->close(); });
    server.sendBytes(errorFrame("a") + errorFrame("b"));

    EXPECT_THAT(takeCalls(), ElementsAre("a"));
    EXPECT_FALSE(server.isConnected());
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(SignalSocketTest, ANewConnectionForgetsHalfAFrameOfTheOld) {
    // If these ten bytes were kept, the next frame would be read as their continuation and a would
    // not arrive.
    server.sendBytes(errorFrame("lost").left(10));
    connect();
    server.sendBytes(errorFrame("a"));
    EXPECT_THAT(takeCalls(), ElementsAre("a"));
}

TEST_F(SignalSocketTest, AnOversizedFrameEndsTheSession) {
    // The length alone is sent, one above the limit, so the socket must refuse it without waiting
    // for content.
    const qint32 length = qToBigEndian(qint32(MAX_FRAME_SIZE + 1));
    server.sendBytes(QByteArray(reinterpret_cast<const char*>(&length), sizeof length));

    EXPECT_THAT(takeCalls(), ElementsAre("closed"));
    EXPECT_FALSE(server.isConnected());
}

TEST_F(SignalSocketTest, RequestsOnADeadConnectionReconnectThreeTimesAndAreNeverSentLate) {
    socket->setValid(false);
    for (int request = 0; request < 5; ++request) {
        sendRequest();
        clock.advance(1s);
    }
    // Requests one to three each start a try, the fourth gives up, and the fifth counts from one
    // again. With the fixture's own connection that makes 1 + 3 + 1 = 5 attempts.
    EXPECT_THAT(takeCalls(), ElementsAre("try 1", "try 2", "try 3", "closed", "try 1"));
    EXPECT_THAT(server.connectionAttempts, AllOf(SizeIs(5), Each(QString("lobby.example:7000"))));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(SignalSocketTest, AnIdlePlayerIsWarnedEachSecondAndThenDisconnected) {
    clock.advance(500s);
    // An empty array does not count as activity: the first warning still comes 500 + 61 = 561
    // seconds after connecting. The countdown then runs from 30 to 1 and closes at 591.
    socket->sendJson(QJsonArray());
    clock.advance(60'999ms);
    EXPECT_THAT(takeCalls(), IsEmpty());
    clock.advance(1ms);
    EXPECT_THAT(takeCalls(), ElementsAre("30"));

    clock.advance(29s);
    EXPECT_EQ(takeCalls().last(), "1");
    clock.advance(1s);
    EXPECT_THAT(takeCalls(), ElementsAre("closed"));
    EXPECT_TRUE(socket->closed());
}

TEST_F(SignalSocketTest, ARequestStopsTheCountdownAndStartsTheWaitAgain) {
    // At 575 seconds the countdown has been running for 14. The request ends it, and the next
    // warning is again 561 seconds away.
    clock.advance(575s);
    sendRequest();
    calls.clear();

    clock.advance(561s);
    EXPECT_THAT(takeCalls(), ElementsAre("30"));
}

TEST_F(SignalSocketTest, TheServersSilenceCountsOnlyFromItsLastBytes) {
    // The server has sent nothing yet, so 400 seconds of silence do no harm. After the pong the
    // limit is 360 seconds, and the request keeps the idle warning out of that span.
    clock.advance(400s);
    sendRequest();
    server.post(ScriptedServer::envelope("pong"));
    clock.advance(359s);
    EXPECT_THAT(takeCalls(), IsEmpty());

    clock.advance(1s);
    EXPECT_THAT(takeCalls(), ElementsAre("closed"));
}

} // namespace
} // namespace vx
