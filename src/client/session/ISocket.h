#pragma once

#include "engine/base/Json.h"
#include "engine/base/Managed.h"
#include "engine/base/Signal.h"

namespace vx {

struct SocketSignals {
    Signal<> connect;
    /// The server ended the connection.
    Signal<> close;
    Signal<QByteArray> socketData;
    /// The connection could not be made, or it broke.
    Signal<QString> ioError;
    /// The system did not allow the connection.
    Signal<QString> securityError;
};

/// The connection to the lobby and game server, as the rest of the client sees it.
class ISocket : public Managed {
public:
    virtual bool connected() const = 0;
    virtual SocketSignals& signalSet() = 0;
    /// Whether `close` has run. A closed socket is never used again.
    virtual bool closed() const = 0;

    virtual void connect(const QString& host, int port) = 0;
    /// On a connection that is neither valid nor being proved, the data is dropped and a reconnect starts.
    virtual void sendJson(const Json& data) = 0;
    /// Raises no `close` signal.
    virtual void close() = 0;

    /// The connection was proved by the server's `pong`.
    virtual bool Valid() const = 0;
    virtual void setValid(bool valid) = 0;
    /// The connection is open and its `pong` is awaited.
    virtual bool SelectingValidSocket() const = 0;
    virtual void setSelectingValidSocket(bool selecting) = 0;

    /// Stops the idle count-down, if it runs.
    virtual void removeDisconnectTimeout() = 0;
    /// Starts the wait for the idle warning anew.
    virtual void restartWarningTimer() = 0;

    /// The client sends no heartbeat: the server's silence and the player's idleness are watched instead.
    int getHeartBeatStartTime() const { return 0; }
    void sendHeartBeat() {}
};

} // namespace vx
