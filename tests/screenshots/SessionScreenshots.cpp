#include "support/Screenshots.h"

namespace vx {
namespace {

TEST_F(Screenshots, ConnectionAlerts) {
    server.accepts = [](const QString&) { return false; };
    start();
    submitLogin();
    advance(1s);
    shoot("connection-failed");

    advance(570s);
    shoot("idle-warning");

    advance(30s);
    shoot("session-closed");
}

} // namespace
} // namespace vx
