#pragma once

#include "client/session/ByteStream.h"

#include <chrono>

class QTcpSocket;

namespace vx {

/// A TCP connection.
class TcpStream final : public ByteStream {
public:
    /// A host that swallows the attempt must not hold up the fail-over to the next one.
    static constexpr std::chrono::seconds CONNECT_TIMEOUT{20};

    ~TcpStream() override { close(); }

    void open(const QString& host, int port) override;
    bool isOpen() const override;
    void write(const QByteArray& bytes) override;
    void close() override;

private:
    void listen();
    void fail(const QString& reason, Signal<QString>& signal);
    void finishAsClosedByPeer();

    QTcpSocket* socket = nullptr;
    Lifetime connecting;
};

class TcpStreams final : public ByteStreams {
public:
    std::shared_ptr<ByteStream> newStream() override { return make<TcpStream>(); }
};

} // namespace vx
