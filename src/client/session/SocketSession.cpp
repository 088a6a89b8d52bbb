#include "client/session/SocketSession.h"

#include "client/config/GameSetting.h"
#include "client/config/IPreloader.h"
#include "client/protocol/SessionMessages.h"
#include "client/session/Director.h"
#include "engine/base/Clock.h"
#include "engine/base/Debug.h"

namespace vx {

namespace {

constexpr Seconds GIVE_UP_AFTER = 10s;

} // namespace

bool SocketSession::createSocketAndStartConnecting() {
    CloseCurrentSocket();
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
    if (const auto socket = std::exchange(current, nullptr))
        socket->close();
}

void SocketSession::CloseSocketHandler() {
    CloseCurrentSocket();
    Director::instance().broadcastMessage(ConnClosedData());
}

void SocketSession::sendJson(const QJsonArray& request) {
    if (const auto socket = current)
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
    givingUp.end();
    current->setSelectingValidSocket(true);
    requests::ping();
}

void SocketSession::failOver(const QString& reason) {
    if (Debug::DEBUG())
        Debug::log("The connection failed: " + reason);
    current->setValid(false);
    current->setSelectingValidSocket(false);
    if (connectToSelected(false))
        return;

    // The alert has no button and only a request retries, so without this the player would be locked out for minutes.
    Clock::Obj().after(givingUp, GIVE_UP_AFTER, [this] { CloseSocketHandler(); });
    Director::instance().broadcastMessage(ConnFailData());
}

} // namespace vx
