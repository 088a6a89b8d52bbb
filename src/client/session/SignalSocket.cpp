/*
 * Carries framed JSON messages over a byte stream and watches for idleness and silence. Stream
 * events are passed on through `signalSet_`, where this class itself picks up the bytes, decodes
 * them into a queue and broadcasts the messages from a per-frame callback. Requests go out when
 * the connection is valid or being proved; otherwise they trigger a reconnect. Closing is final:
 * it removes the listeners, ends the timers and empties the queue.
 */
#include "client/session/SignalSocket.h"

#include "client/protocol/SessionMessages.h"
#include "client/session/Director.h"
#include "engine/base/Debug.h"
#include "engine/base/Runtime.h"
#include "engine/base/Secrets.h"

namespace vx {

namespace {

QString loggedTextOf(const Json& request) {
    if (request[0].text() != "authenticationIn" || request.size() < 2)
        return QString::fromUtf8(request.serialized());
    // The masking is done on a copy, so the request that goes out keeps its token. An array of the
    // name, a token and a third value is logged with the mask in the second place and the rest
    // unchanged.
    QJsonArray withoutToken = request.raw().toArray();
    withoutToken[1] = Secrets::MASK;
    return QString::fromUtf8(Json(withoutToken).serialized());
}

} // namespace

SignalSocket::Flags& SignalSocket::flags() {
    return Runtime::get<Flags>();
}

void SignalSocket::build() {
    stream->opened.connect(lifetime(), [this] { signalSet_.connect(); });
    stream->received.connect(lifetime(), [this](const QByteArray& bytes) { signalSet_.socketData(bytes); });
    stream->closedByPeer.connect(lifetime(), [this] { signalSet_.close(); });
    stream->failed.connect(lifetime(), [this](const QString& reason) { signalSet_.ioError(reason); });
    stream->refused.connect(lifetime(), [this](const QString& reason) { signalSet_.securityError(reason); });
    signalSet_.socketData.connect(lifetime(), [this](const QByteArray& bytes) { receive(bytes); });
    // Idle time counts from the creation of the socket, not from its first connection.
    restartWarningTimer();
}

void SignalSocket::connect(const QString& host, int port) {
    host_ = host;
    port_ = port;
    if (Debug::DEBUG())
        Debug::log("CONNECTING >>>>>> " + host + " : " + QString::number(port));
    // Half a frame of the last connection would garble every frame of this one.
    decoder.reset();
    stream->open(host, port);
}

void SignalSocket::close() {
    // The stream is closed once, while the resets below run on each call and do no harm when
    // repeated.
    if (!std::exchange(closed_, true)) {
        stream->close();
        Debug::log("Socket closed. Disconnected");
    }
    flags().valid = false;
    reconnectTries = 0;
    signalSet_.connect.removeAll();
    signalSet_.close.removeAll();
    signalSet_.socketData.removeAll();
    signalSet_.ioError.removeAll();
    signalSet_.securityError.removeAll();
    for (Lifetime* timer : {&delivery, &idleWarning, &idleCountdown, &noResponse})
        timer->end();
    queue.clear();
}

void SignalSocket::setValid(bool valid) {
    flags().valid = valid;
    if (!valid)
        removeDisconnectTimeout();
}

void SignalSocket::receive(const QByteArray& bytes) {
    // Arriving bytes of any kind count as a sign of life, even when they do not complete a frame.
    restartServerNoResponseTimer();
    decoder.append(bytes);
    // One arrival may hold several frames or part of one; an unfinished rest stays in the decoder
    // for the next.
    while (const auto text = decoder.next())
        enqueue(*text);
    // Giving up clears the queue, so whole frames that came just before the oversized one are
    // dropped undelivered.
    if (decoder.overLimit()) {
        Debug::log("The server sent a frame that is too large");
        giveUp();
    }
}

void SignalSocket::enqueue(const QByteArray& frameText) {
    if (Debug::DEBUG())
        Debug::log("MESSAGE << " + QString::fromUtf8(frameText));
    auto envelope = Envelope::parse(frameText);
    if (!envelope) {
        // With the debug switch on, the failure ends the arrival, and the frames after it wait for the next one.
        if (Debug::DEBUG())
            throw Error("a frame holds no message: " + QString::fromUtf8(frameText.left(200)));
        return;
    }
    queue.push_back(std::move(*envelope));
    if (!delivery.isInUse())
        Clock::Obj().everyFrame(delivery, [this](double) { deliver(); });
}

void SignalSocket::deliver() {
    const Clock& clock = Clock::Obj();
    const Milliseconds start = clock.elapsed();
    // The time is checked before a message, not during it, so at least one goes out per display
    // frame and a slow one can overrun. With messages of 15 ms each, the second starts at 15 and
    // ends at 30, and the third waits.
    while (!queue.empty() && clock.elapsed() - start <= DELIVERY_BUDGET) {
        // Taken off the queue before the broadcast, because a handler may close the socket, which
        // clears the queue.
        const Envelope envelope = std::move(queue.front());
        queue.pop_front();
        Director::instance().broadcastMessage(Message::decode(envelope));
    }
    if (queue.empty())
        delivery.end();
}

void SignalSocket::sendJson(const Json& data) {
    if (closed_)
        return;
    // A non-empty array counts as activity of the player and ends a running countdown. Other data
    // is sent without putting off the idle warning.
    if (data.isArray() && data.size() > 0) {
        restartWarningTimer();
        removeDisconnectTimeout();
    }
    // The second flag lets the proving ping through before the connection is valid. A request that
    // leads to a reconnect is not kept for later.
    if (Valid() || SelectingValidSocket())
        write(data);
    else
        tryToReconnect();
}

void SignalSocket::write(const Json& data) {
    if (Debug::DEBUG())
        Debug::log("SEND    >> " + loggedTextOf(data));
    stream->write(encodeFrame(data.serialized()));
}

void SignalSocket::tryToReconnect() {
    // Three calls connect again and announce 1, 2 and 3; the fourth resets the count and reports
    // the connection as closed.
    if (reconnectTries >= MAX_RECONNECT_TRIES) {
        reconnectTries = 0;
        Director::instance().broadcastMessage(ConnClosedData());
        return;
    }
    connect(host_, port_);
    ++reconnectTries;
    if (Debug::DEBUG())
        Debug::log(">> TRYING TO RECONNECT " + QString::number(reconnectTries));
    Director::instance().broadcastMessage(SocketInvalidCurrentTryData(reconnectTries));
}

void SignalSocket::restartWarningTimer() {
    idleWarning.end();
    Clock::Obj().after(idleWarning, IDLE_WARNING_TIMEOUT, [this] { startIdleCountdown(); });
}

void SignalSocket::startIdleCountdown() {
    if (idleCountdown.isInUse())
        return;
    // The lambda owns its count, so a new countdown starts from 30. The ticks announce 30 down to
    // 1, and the one after that gives up.
    Clock::Obj().every(idleCountdown, 1s, [this, secondsLeft = IDLE_COUNTDOWN_SECONDS]() mutable {
        if (secondsLeft > 0)
            Director::instance().broadcastMessage(IdleWarningData(secondsLeft--));
        else
            giveUp();
    });
}

void SignalSocket::restartServerNoResponseTimer() {
    noResponse.end();
    // First armed by arriving bytes, so a server that has never sent any is not timed here.
    Clock::Obj().after(noResponse, SERVER_NO_RESPONSE_TIMEOUT, [this] { giveUp(); });
}

void SignalSocket::giveUp() {
    close();
    Director::instance().broadcastMessage(ConnClosedData());
}

} // namespace vx
