#pragma once

#include "engine/base/Managed.h"
#include "engine/base/Signal.h"

#include <QByteArray>
#include <QString>

namespace vx {

/// A connection that carries bytes both ways. Its signals always come as later events, never from inside a call.
class ByteStream : public Managed {
public:
    Signal<> opened;
    Signal<QByteArray> received;
    Signal<> closedByPeer;
    /// The connection could not be made, or it broke.
    Signal<QString> failed;
    /// The system does not let the client make the connection.
    Signal<QString> refused;

    /// Gives up the present connection, if any, without a signal.
    virtual void open(const QString& host, int port) = 0;
    virtual bool isOpen() const = 0;
    /// The bytes are dropped unless the stream is open.
    virtual void write(const QByteArray& bytes) = 0;
    /// Raises no signal. What was written before still goes out.
    virtual void close() = 0;
};

/// Makes the streams of the run. The client installs `TcpStreams`; tests script the other end.
class ByteStreams {
public:
    virtual ~ByteStreams() = default;
    virtual std::shared_ptr<ByteStream> newStream() = 0;
};

} // namespace vx
