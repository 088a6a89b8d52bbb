/*
 * Plays the far end of the client's socket without a network. The client gets a Stream from
 * newStream, and the frames it writes are decoded and passed to receive, which hands them to relay
 * or else records them and looks for a responder. Messages go the other way through post, as
 * encoded frames; send also moves the clock on by a frame. Openings and answers are timers bound
 * to the stream's connection, so closing it cancels them.
 */
#include "support/scenario/ScriptedServer.h"

namespace vx {

class ScriptedServer::Stream final : public ByteStream {
public:
    explicit Stream(ScriptedServer& server) : server(server) {}

    /// Ends with the connection, so that nothing meant for one reaches the next.
    Lifetime connection;

    void open(const QString& host, int port) override {
        // Closing first cancels an attempt still under way, so that two calls in a row report only
        // one result.
        close();
        const QString address = host + ':' + numberText(port);
        server.connectionAttempts << address;
        Clock::Obj().after(connection, 0ms, [this, address] {
            // Set before the callback, since write drops bytes while the stream is not open and
            // the client may write from within opened.
            isOpen_ = server.accepts(address);
            if (isOpen_)
                opened();
            else
                failed("Connection refused");
        });
    }

    bool isOpen() const override { return isOpen_; }

    void write(const QByteArray& bytes) override {
        if (!isOpen_)
            return;
        decoder.append(bytes);
        // One write may hold several frames or part of one, so the loop takes out each complete
        // frame.
        while (const auto text = decoder.next())
            server.receive(Json::parse(*text).value());
    }

    void close() override {
        connection.end();
        isOpen_ = false;
    }

private:
    ScriptedServer& server;
    FrameDecoder decoder;
    bool isOpen_ = false;
};

ScriptedServer::ScriptedServer(ManualClock& clock) : clock(clock) {
    // Answers run from a timer of the clock, so this one uses post: send would advance the clock
    // from within its own step.
    respondTo("ping", [this](const Json&) { post(envelope("pong")); });
}

QJsonObject ScriptedServer::envelope(const QString& code, const QJsonValue& content, const QString& actorId) {
    QJsonObject result{{"messageCode", code}};
    result.insert("messageContent", content);
    // Without an actor id the member is left out, not sent empty.
    if (!actorId.isEmpty())
        result["actorId"] = actorId;
    return result;
}

void ScriptedServer::send(const QJsonObject& envelope) {
    post(envelope);
    clock.advanceFrames();
}

void ScriptedServer::send(const QString& code, const QJsonValue& content, const QString& actorId) {
    send(envelope(code, content, actorId));
}

void ScriptedServer::sendBytes(const QByteArray& bytes) {
    postBytes(bytes);
    clock.advanceFrames();
}

void ScriptedServer::post(const QJsonObject& envelope) {
    postBytes(encodeFrame(Json(envelope).serialized()));
}

void ScriptedServer::postBytes(const QByteArray& bytes) {
    // The stream is looked up before guarded is entered, so the error for a missing connection
    // goes straight to the caller. The captured pointer keeps the stream alive even if the client
    // lets go of it while receiving.
    guarded([stream = openStream(), &bytes] { stream->received(bytes); });
}

ScriptedServer::Requests ScriptedServer::requests(const QString& name) const {
    Requests named;
    // The first element of a request is its name. Relayed requests are not found here, as receive
    // hands them on before recording.
    std::ranges::copy_if(recent, std::back_inserter(named), [&](const auto& each) { return each.at(0) == name; });
    return named;
}

bool ScriptedServer::isConnected() const {
    const auto stream = current.lock();
    return stream && stream->isOpen();
}

void ScriptedServer::closeConnection() {
    guarded([stream = openStream()] {
        // The stream is closed before the client hears of it. If the client opens it again from
        // the callback, that new attempt is left alone.
        stream->close();
        stream->closedByPeer();
    });
}

void ScriptedServer::breakConnection(Breakdown breakdown) {
    guarded([stream = openStream(), breakdown] {
        stream->close();
        if (breakdown == Breakdown::Refusal)
            stream->refused("Permission denied");
        else
            stream->failed("Network unreachable");
    });
}

std::shared_ptr<ByteStream> ScriptedServer::newStream() {
    const auto stream = make<Stream>(*this);
    // Only the newest stream is tracked, and not owned, so once the client drops it the server
    // counts as not connected.
    current = stream;
    return stream;
}

std::shared_ptr<ScriptedServer::Stream> ScriptedServer::openStream() const {
    if (!isConnected())
        throw Error("the client is not connected");
    return current.lock();
}

void ScriptedServer::receive(const Json& request) {
    if (relay)
        return relay(request);
    recent.push_back(request.raw().toArray());
    history.push_back(recent.back());
    // The responder is copied, so replacing it before the timer fires does not alter this answer.
    // An empty one leaves the request recorded but unanswered.
    if (const auto found = responders.find(request[0].text()); found != responders.end() && found->second)
        clock.after(openStream()->connection, 0ms, [respond = found->second, request] { respond(request); });
}

} // namespace vx
