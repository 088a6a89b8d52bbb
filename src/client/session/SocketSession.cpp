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
    round = 0;
    if (const auto socket = std::exchange(current, nullptr))
        socket->close();
}

void SocketSession::CloseSocketHandler() {
    const bool wasTakenOver = std::exchange(isTakenOver, false);
    CloseCurrentSocket();
    Director::instance().broadcastMessage(ConnClosedData(wasTakenOver));
}

void SocketSession::connectionProved() {
    givingUp.end();
    round = 0;
}

void SocketSession::sendJson(const QJsonArray& request) {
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
    current->setSelectingValidSocket(true);
    requests::ping();
}

void SocketSession::failOver(const QString& reason) {
    if (Debug::DEBUG())
        Debug::log("The connection failed: " + reason);
    const bool wasInSession = current->Valid();
    current->setValid(false);
    current->setSelectingValidSocket(false);
    if (isTakenOver)
        return CloseSocketHandler();
    if (wasInSession)
        return reconnect(0ms);
    if (connectToSelected(false))
        return;

    if (!isReconnecting())
        Director::instance().broadcastMessage(ConnFailData());
    reconnect(ROUND_PAUSE);
}

void SocketSession::reconnect(Milliseconds pause) {
    if (!isReconnecting())
        Clock::Obj().after(givingUp, GIVE_UP_AFTER, [this] { CloseSocketHandler(); });
    if (pause == 0ms)
        startRound();
    else
        Clock::Obj().after(nextRound, pause, [this] { startRound(); });
}

void SocketSession::startRound() {
    // The alert numbers the first tries; the rounds after them go on under the last number until the give-up.
    Director::instance().broadcastMessage(SocketInvalidCurrentTryData(std::min(++round, NUMBERED_TRIES)));
    if (Debug::DEBUG())
        Debug::log(">> TRYING TO RECONNECT " + QString::number(round));
    connectToSelected(true);
}

} // namespace vx
