#pragma once

#include "client/protocol/Message.h"
#include "client/session/ByteStream.h"
#include "client/session/ISocket.h"
#include "engine/base/Clock.h"
#include "engine/net/FrameCodec.h"

#include <deque>

namespace vx {

/// Frames requests onto a byte stream, queues what arrives and hands it to the `Director` frame by frame. It ends the
/// session when the player idles, the server falls silent or the reconnect tries run out. Choosing the host and proving
/// the connection are `SocketSession`'s.
class SignalSocket final : public ISocket {
public:
    static constexpr std::chrono::seconds IDLE_WARNING_TIMEOUT{560};
    static constexpr int IDLE_COUNTDOWN_SECONDS = 30;
    static constexpr std::chrono::seconds SERVER_NO_RESPONSE_TIMEOUT{360};
    static constexpr int MAX_RECONNECT_TRIES = 3;
    /// How long one display frame may spend on messages before the rest wait for the next.
    static constexpr Milliseconds DELIVERY_BUDGET{20};

    explicit SignalSocket(std::shared_ptr<ByteStream> stream) : stream(std::move(stream)) {}

    bool connected() const override { return stream->isOpen(); }
    SocketSignals& signalSet() override { return signalSet_; }
    bool closed() const override { return closed_; }

    void connect(const QString& host, int port) override;
    void sendJson(const Json& data) override;
    void close() override;

    bool Valid() const override { return flags().valid; }
    void setValid(bool valid) override;
    bool SelectingValidSocket() const override { return flags().selecting; }
    void setSelectingValidSocket(bool selecting) override { flags().selecting = selecting; }

    void removeDisconnectTimeout() override { idleCountdown.end(); }
    void restartWarningTimer() override;

private:
    /// They describe the run's one connection, and so outlive a socket.
    struct Flags {
        bool valid = false;
        bool selecting = false;
    };
    static Flags& flags();

    void build() override;
    void receive(const QByteArray& bytes);
    void enqueue(const QByteArray& frameText);
    void deliver();
    void write(const Json& data);
    void tryToReconnect();
    void startIdleCountdown();
    void restartServerNoResponseTimer();
    void giveUp();

    std::shared_ptr<ByteStream> stream;
    SocketSignals signalSet_;
    QString host_;
    int port_ = 0;
    bool closed_ = false;
    int reconnectTries = 0;
    FrameDecoder decoder;
    std::deque<Envelope> queue;

    Lifetime delivery;
    Lifetime idleWarning;
    Lifetime idleCountdown;
    Lifetime noResponse;
};

} // namespace vx
