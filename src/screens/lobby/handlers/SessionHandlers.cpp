/*
 * Answers what concerns the whole session: configuration, the player's record, errors,
 * announcements and notices. The player's record goes first to the location check and then to the
 * lobby's display. Errors are sorted by two lists of codes, which decide whether the lobby stays
 * silent, only alerts, or also closes the connection.
 */
#include "client/config/Deployment.h"
#include "client/config/GameSetting.h"
#include "client/protocol/AccountMessages.h"
#include "client/protocol/SessionMessages.h"
#include "client/session/Main.h"
#include "screens/lobby/LobbyAlert.h"
#include "screens/lobby/UIAnnouncementNotice.h"
#include "screens/lobby/UITopPanelMenu.h"
#include "screens/lobby/handlers/LobbyHandlers.h"
#include "screens/lobby/list/UILobbyTableListHolder.h"
#include "screens/table/summary/UINotifyPanel.h"

namespace vx {

namespace {

// The lobby ignores these codes completely: no alert, and a tap that the holder remembers is kept.
const QStringList ERRORS_OF_THE_TABLES{"illegalsnatchdealer", "illegaldiscard", "illegaloperation",
                                       "illegalbet",          "requestpending", "buyinrangeerror"};
// These close the socket after the alert. The code "loginfailed" is shown and ends the session,
// while "requestpending" from the list above returns at once.
const QStringList ERRORS_THAT_END_THE_SESSION{"loginfailed", "invalidinternaltoken", "cashcheckfailed"};

void handleSystemConfig(UILobbyScreen&, const SystemConfigData& config) {
    // Replaces the shared configuration as a whole, so nothing of an earlier one is kept.
    ReferenceData::Obj().systemConfig = config;
}

void handleP2pGameList(UILobbyScreen& lobby, const P2pGameListData&) {
    // The list's content is not used. Its arrival is the signal to choose the game that the
    // deployment names.
    lobby.chooseP2PGame(Deployment::Obj().lobbyGame);
}

void handlePlayerInfo(UILobbyScreen& lobby, const PlayerInfoData& info) {
    // Without a named player the shared record is not read, and neither the location check nor the
    // display runs.
    if (!info.namesPlayer)
        return;
    const UserData& player = UserData::player();
    Main::Obj().CheckToSendGeoLocation(player.id, player.InTrialMode());
    lobby.showPlayer();
}

void handleErrorMessage(UILobbyScreen& lobby, const ErrorMessageData& error) {
    if (ERRORS_OF_THE_TABLES.contains(error.errorCode))
        return;
    lobby.holder->forgetTap();
    // A code without a text is shown as the key itself, so an unfamiliar error still tells the
    // player something.
    Helpers::PopUpAlert(Language::Obj().textOrKey(error.errorCode), {.font = MessageFont::Game});
    if (ERRORS_THAT_END_THE_SESSION.contains(error.errorCode))
        Main::Obj().CloseSocketHandler();
}

void handleCashCheckFailed(UILobbyScreen&, const CashCheckFailedData&) {
    showLobbyAlert("cashcheckfailed");
}

void handleCashDebitFailed(UILobbyScreen&, const CashDebitFailedData&) {
    showLobbyAlert("cashdebitfailed");
}

void handleInstantMessage(UILobbyScreen&, const InstantMessageData& message) {
    Helpers::PopUpBigAlert(message.text);
}

void handleAnnouncementMessage(UILobbyScreen& lobby, const AnnouncementMessageData& news) {
    // The setting for testers keeps announcements out of the bar, and the turn notices then need
    // no new layout.
    if (GameSetting::Obj().FOR_TESTER)
        return;
    lobby.topPanel->news->UpdateMsg(news.items);
    // The turn notices lie beside the news only while it shows.
    if (UINotifyPanel::IsCreated())
        UINotifyPanel::Obj().refreshView();
}

void handleTournamentNotice(UILobbyScreen& lobby, const TournamentNoticeData& notice) {
    lobby.notice->Refresh(notice);
}

} // namespace

void answerSessionMessages(UILobbyScreen& lobby) {
    answer(lobby, handleSystemConfig);
    answer(lobby, handleP2pGameList);
    answer(lobby, handlePlayerInfo);
    answer(lobby, handleErrorMessage);
    answer(lobby, handleCashCheckFailed);
    answer(lobby, handleCashDebitFailed);
    answer(lobby, handleInstantMessage);
    answer(lobby, handleAnnouncementMessage);
    answer(lobby, handleTournamentNotice);
}

} // namespace vx
