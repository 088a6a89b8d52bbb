/*
 * Takes pictures of the alerts for a lost connection, a closed session, a login elsewhere and a
 * long silence. They share one run, so each ending is confirmed and followed by a new login before
 * the next one begins.
 */
#include "support/Screenshots.h"
#include "support/scenario/NiuniuScript.h"

namespace vx {
namespace {

TEST_F(Screenshots, ConnectionAlerts) {
    logIn();
    NiuniuScript table(*this);
    table.fillSeats();
    table.seatPlayer();
    table.startHand();
    table.deal();
    advance(2s);

    // Refusal must be in place before the break, or the client could reconnect at once. It is
    // lifted again before the next login.
    server.accepts = [](const QString&) { return false; };
    server.breakConnection();
    advance(2.5s);
    shoot("connection-failed");

    advance(8s);
    shoot("session-closed");
    tap("okButton");

    server.accepts = [](const QString&) { return true; };
    logIn();
    server.send("multiLogin");
    server.closeConnection();
    shoot("logged-in-elsewhere");
    tap("okButton");

    logIn();
    // The server goes on talking, so that only the player's silence counts.
    for (int minute = 0; minute < 6; ++minute) {
        server.post(ScriptedServer::envelope("pong"));
        // Six steps of 95 seconds make nine and a half minutes without input.
        advance(95s);
    }
    shoot("idle-warning");
}

} // namespace
} // namespace vx
