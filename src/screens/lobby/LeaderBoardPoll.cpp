/*
 * Requests the leaderboard, periodically or on demand, and writes each usable reply into one
 * shared record. Callers receive a pointer to that record, so a later reply, even for another
 * type, changes what they see.
 */
#include "screens/lobby/LeaderBoardPoll.h"

#include "client/config/Deployment.h"
#include "client/config/GameSetting.h"
#include "client/session/Main.h"
#include "client/session/OperatorEndpoint.h"
#include "screens/lobby/LobbyAlert.h"

namespace vx {

namespace {

constexpr int UNDER_MAINTENANCE = -1;

} // namespace

void LeaderBoardPoll::StartRequestOnlinePlayersTimer(bool run) {
    // Ending the old period first keeps repeated starts from running two timers.
    polling.end();
    const auto poll = [this] { requestLeaderBoardData(LeaderBoardData::DAILY); };
    // exchange returns the former value: false on the first call, which polls at once, and true
    // from then on.
    if (!std::exchange(wasCalled, true))
        poll();
    if (run)
        Clock::Obj().every(polling, LeaderBoardData::DELAY, poll);
}

void LeaderBoardPoll::requestLeaderBoardData(const QString& type, const Reply& onReply) {
    const ISocket* const socket = Main::Obj().Socket();
    const AuthenticateConfigData& config = GameSetting::Obj().authenticateConfigData;
    if (!socket || !socket->Valid() || !config.authenticateResponseData) {
        onReply(nullptr);
        return;
    }
    const QJsonObject request{{"type", type}, {"p2pGameCode", Deployment::Obj().lobbyGame}};
    callEndpoint(config.getFullLeaderBoardURL(), request, replies, [this, onReply](const EndpointReply& reply) {
        // Tested before take, so that a maintenance reply does not touch the server time.
        if (reply.content.isObject() && reply.content["errorCode"].number() == UNDER_MAINTENANCE)
            showMaintenance();
        else
            onReply(take(reply) ? &board : nullptr);
    });
}

bool LeaderBoardPoll::take(const EndpointReply& reply) {
    if (!reply.content.isObject())
        return false;
    board.loadFrom(reply.content);
    // The configuration may not be there yet; the leaderboard is kept all the same.
    if (auto& systemConfig = ReferenceData::Obj().systemConfig)
        systemConfig->setServerTime(board.serverTime);
    return true;
}

void LeaderBoardPoll::showMaintenance() {
    // Replaces the earlier alert, so that repeated polls during maintenance do not pile alerts up.
    if (const auto earlier = maintenanceAlert.lock())
        earlier->Close();
    maintenanceAlert = showLobbyAlert("mainternancealert");
}

} // namespace vx
