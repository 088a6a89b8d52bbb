#pragma once

#include "client/session/ByteStream.h"
#include "engine/base/ManualClock.h"
#include "engine/net/FrameCodec.h"
#include "support/FakeHttp.h"

namespace vx {

/// The far side of the client's socket and of its HTTP requests. It speaks real frames, notes what the client asks, and
/// says only what a test makes it say, apart from accepting connections and answering `ping`.
class ScriptedServer final : public ByteStreams {
public:
    using Requests = std::vector<QJsonArray>;
    using Responder = std::function<void(const Json& request)>;

    static ScriptedServer& install(ManualClock& clock) { return Runtime::install<ByteStreams, ScriptedServer>(clock); }
    explicit ScriptedServer(ManualClock& clock);

    /// The actor id is left out when it is empty, and the content when it is undefined.
    static QJsonObject envelope(const QString& code, const QJsonValue& content = QJsonValue::Undefined,
                                const QString& actorId = {});

    FakeHttp& http = FakeHttp::install();

    /// Sends a message and moves the clock one frame, so that the client has handled it. Throws without a connection.
    void send(const QJsonObject& envelope);
    void send(const QString& code, const QJsonValue& content = QJsonValue::Undefined, const QString& actorId = {});
    void sendBytes(const QByteArray& bytes);
    /// Sends a message and leaves the clock alone: for a burst, and for responders, which may not move it.
    void post(const QJsonObject& envelope);

    /// Answers each later request of that name when the clock next moves. An empty responder stops that.
    void respondTo(const QString& name, Responder responder) { responders[name] = std::move(responder); }
    /// When set, takes every request as it is sent, in place of the responders and the lists below.
    Responder relay;

    /// What the client has sent since it logged in or since `clearRequests`, oldest first.
    const Requests& requests() const { return recent; }
    Requests requests(const QString& name) const;
    Requests takeRequests() { return std::exchange(recent, {}); }
    void clearRequests() { recent.clear(); }
    /// Every request of the run, which nothing clears.
    const Requests& allRequests() const { return history; }

    /// Decides each attempt to connect. The address reads "host:port".
    std::function<bool(const QString& address)> accepts = [](const QString&) { return true; };
    /// The addresses that the client has tried, in order.
    QStringList connectionAttempts;

    bool isConnected() const;
    /// Ends the connection in good order.
    void closeConnection();
    /// Ends it as a network failure does, or as the system does when it refuses the connection to the client.
    enum class Breakdown { Network, Refusal };
    void breakConnection(Breakdown breakdown = Breakdown::Network);

    std::shared_ptr<ByteStream> newStream() override;

private:
    class Stream;

    std::shared_ptr<Stream> openStream() const;
    void postBytes(const QByteArray& bytes);
    void receive(const Json& request);

    ManualClock& clock;
    std::weak_ptr<Stream> current;
    std::map<QString, Responder> responders;
    Requests recent;
    Requests history;
};

} // namespace vx
