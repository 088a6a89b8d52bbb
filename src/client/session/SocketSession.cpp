/*
 * Keeps a proved connection to one of the configured servers and wins it back after a loss. A
 * connect leads to `prove`, whose answer comes back as `connectionProved`; an error leads to
 * `failOver`, which tries the next server, starts a new round or ends the session. `givingUp`
 * limits the whole time offline and also marks that a reconnection is under way, while `settling`
 * tells a brief connection from a lasting one.
 */
#include "client/session/SocketSession.h"

#include "client/config/GameSetting.h"
#include "client/config/IPreloader.h"
#include "client/protocol/SessionMessages.h"
#include "client/session/Director.h"
#include "engine/base/Clock.h"
#include "engine/base/Debug.h"

namespace vx {

bool SocketSession::createSocketAndStartConnecting() {
    CloseCurrentSocket();
    isTakenOver = false;
    current = Director::getNewSignalSocket();
    SocketSignals& events = current->signalSet();
    events.connect.connect(listening, [this] { prove(); });
    events.ioError.connect(listening, [this](const QString& reason) { failOver(reason); });
    events.securityError.connect(listening, [this](const QString& reason) { failOver(reason); });
    events.close.connect(listening, [this] { CloseSocketHandler(); });
    return connectToSelected(true);
}

void SocketSession::CloseCurrentSocket() {
    givingUp.end();
    nextRound.end();
    settle();
    // `current` is emptied first, so whatever the close sets off already finds no socket here.
    if (const auto socket = std::exchange(current, nullptr))
        socket->close();
}

void SocketSession::CloseSocketHandler() {
    // Read and cleared before the close, then carried in the event, so that the alert can name the
    // reason.
    const bool wasTakenOver = std::exchange(isTakenOver, false);
    CloseCurrentSocket();
    Director::instance().broadcastMessage(ConnClosedData(wasTakenOver));
}

void SocketSession::connectionProved() {
    // Must come before `givingUp` ends, since that timer is what `isReconnecting` reads. Proved
    // after 3 s offline, the session has 7 of its 10 s left if the link breaks again within 5 s;
    // if it lasts, `settle` restores all 10.
    if (isReconnecting())
        waitLeft -= Clock::Obj().elapsed() - offlineSince;
    givingUp.end();
    Clock::Obj().after(settling, BRIEF_CONNECTION, [this] { settle(); });
}

void SocketSession::sendJson(const QJsonArray& request) {
    // The copy keeps the socket alive through the call, which may broadcast a close that empties
    // `current`.
    const auto socket = current;
    if (!socket)
        return;
    // The socket would connect again for it, to whichever server it tried last, and cut the round short.
    if (isReconnecting() && !socket->Valid() && !socket->SelectingValidSocket()) {
        if (Debug::DEBUG())
            Debug::log("Not sent while reconnecting: " + request.first().toString());
        return;
    }
    socket->sendJson(request);
}

bool SocketSession::connectToSelected(bool firstTime) {
    SocketRotation& servers = GameSetting::Obj().sockets;
    if (!servers.SelectSocketDomain(firstTime, host.IsDesktopVersion()))
        return false;
    current->connect(servers.selectedSocketDomain, servers.selectedSocketPort);
    host.OnMainAppConnecting(servers.selectedSocketDomain, servers.selectedSocketPort);
    return true;
}

void SocketSession::prove() {
    // Set before the ping: without it the socket would reconnect instead of sending, and the pong
    // would be ignored.
    current->setSelectingValidSocket(true);
    requests::ping();
}

void SocketSession::failOver(const QString& reason) {
    if (Debug::DEBUG())
        Debug::log("The connection failed: " + reason);
    // Read before the flag is cleared below. It tells the loss of a proved connection, which
    // starts over from the first server, from a failed try, which moves on to the next.
    const bool wasInSession = current->Valid();
    current->setValid(false);
    current->setSelectingValidSocket(false);
    if (isTakenOver)
        return CloseSocketHandler();
    if (wasInSession)
        return winBack();
    if (connectToSelected(false))
        return;

    // Told once per reconnection: `startRoundAfter` starts the give-up timer, so later failed
    // rounds skip this.
    if (!isReconnecting())
        Director::instance().broadcastMessage(ConnFailData());
    startRoundAfter(ROUND_PAUSE);
}

void SocketSession::winBack() {
    const Milliseconds wait = waitAfterLoss();
    startGivingUp();
    // The alert is up while the client waits, and requests are dropped meanwhile.
    announceRound();
    if (wait == 0ms)
        connectToSelected(true);
    else
        Clock::Obj().after(nextRound, wait, [this] { connectToSelected(true); });
}

/// A link that lets each new connection die at once would otherwise be tried as fast as the server answers.
Milliseconds SocketSession::waitAfterLoss() {
    // A running `settling` means that the proof is less than `BRIEF_CONNECTION` old. A connection
    // that lasted is retried at once.
    if (!settling.isInUse())
        return 0ms;
    settling.end();
    // Returns the current wait and stores the doubled one: successive brief connections wait 500,
    // 1000, 2000 and again 2000 ms.
    return std::exchange(waitAfterBrief, std::min(2 * waitAfterBrief, LONGEST_WAIT_AFTER_BRIEF));
}

void SocketSession::startRoundAfter(Milliseconds pause) {
    startGivingUp();
    Clock::Obj().after(nextRound, pause, [this] {
        announceRound();
        connectToSelected(true);
    });
}

void SocketSession::announceRound() {
    // The alert numbers the first tries; the rounds after them go on under the last number until the give-up.
    Director::instance().broadcastMessage(SocketInvalidCurrentTryData(std::min(++round, NUMBERED_TRIES)));
    if (Debug::DEBUG())
        Debug::log(">> TRYING TO RECONNECT " + QString::number(round));
}

void SocketSession::startGivingUp() {
    // One deadline spans all rounds; restarting it with each would put off the end for as long as
    // servers fail.
    if (isReconnecting())
        return;
    offlineSince = Clock::Obj().elapsed();
    Clock::Obj().after(givingUp, waitLeft, [this] { CloseSocketHandler(); });
}

void SocketSession::settle() {
    settling.end();
    round = 0;
    waitAfterBrief = FIRST_WAIT_AFTER_BRIEF;
    waitLeft = GIVE_UP_AFTER;
}

} // namespace vx
