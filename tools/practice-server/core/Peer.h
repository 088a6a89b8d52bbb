#pragma once

#include <QJsonObject>

namespace vx::practice {

/// The far end of one connection, be it a socket or a test. Neither operation may call back into the server.
class Peer {
public:
    virtual ~Peer() = default;

    virtual void send(const QJsonObject& envelope) = 0;
    virtual void close() = 0;
};

} // namespace vx::practice
