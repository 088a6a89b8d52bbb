/*
 * Keeps the lobby, its table list and the tournament popup in step with the server's tournament
 * messages. answerTournamentMessages connects the popup to the signals of the lobby and the list,
 * then registers a handler for each kind of message. The handlers hold no state of their own: they
 * read the player's registrations from UserData, look tables up by actor id and ask for the popup
 * anew each time, as it may be closed. The state of the register button goes out through
 * updateTourLobbyBut, and the popup takes its pending flags from registrationStated.
 */
#include "client/model/TournamentData.h"
#include "client/model/UserData.h"
#include "client/protocol/LobbyMessages.h"
#include "client/protocol/SessionMessages.h"
#include "client/protocol/TournamentMessages.h"
#include "client/session/IGameScreen.h"
#include "screens/lobby/handlers/LobbyHandlers.h"
#include "screens/lobby/list/UILobbyTableListHolder.h"
#include "screens/tournament/TournamentLobby.h"
#include "screens/tournament/UITournamentForTicketForm.h"

#include <algorithm>

namespace vx {

namespace {

// Only these codes end the spinner; other errors say nothing of a registration, which may still be
// under way.
const QStringList ERRORS_OF_REGISTRATION{"tournamentalreadyjoin", "tournamentfull", "registerfeenotenough"};

bool isRegisteredFor(const QString& tourActorId) {
    return UserData::player().registeredTourInfos.contains(tourActorId);
}

/// Redraws the register button for the registration as it stands, with nothing pending.
void restateRegistration(UILobbyScreen& lobby, const QString& tourActorId) {
    lobby.updateTourLobbyBut(tourActorId, isRegisteredFor(tourActorId));
}

// Compares no id, so it acts on whichever tournament the popup shows.
void stopRegisterSpinner() {
    if (TournamentLobby* popup = TournamentLobby::ifShown())
        popup->addRegisterLoadingAnimation(false);
}

void closePopupOf(const QString& tourActorId) {
    if (TournamentLobby* popup = TournamentLobby::ifShowing(tourActorId))
        popup->Close();
}

void handleTournamentLobbyUpdate(UILobbyScreen& lobby, const TournamentLobbyUpdateData& update) {
    TournamentData* const tournament = update.tourData;
    if (!tournament)
        return;
    // No list of the room may have come yet; the popup is refreshed all the same.
    if (TableListOutData* list = lobby.tableListOf(tournament->roomCategoryId)) {
        list->addReplaceRemoveTable(tournament, false);
        lobby.holder->refreshFromUpdatedTables({tournament}, tournament->roomCategoryId, false);
    }
    if (TournamentLobby* popup = TournamentLobby::ifShown())
        popup->refreshFromTournamentLobbyUpdate(*tournament);
}

void handleTournamentPendingList(UILobbyScreen& lobby, const TournamentPendingListData& pending) {
    const auto holdsPlayer = [](const std::vector<int>& ids) {
        return std::ranges::find(ids, UserData::player().id) != ids.end();
    };
    // Whether the player is registered comes from the player's record, the pending flags from the
    // message: id 7 with {3, 7} to register and {} to unregister gives pending true and false.
    lobby.updateTourLobbyBut(pending.tournamentActorId, isRegisteredFor(pending.tournamentActorId),
                             holdsPlayer(pending.pendingRegisterIdSet), holdsPlayer(pending.pendingUnregisterIdSet));
}

void handleTournamentRegisterStatus(UILobbyScreen& lobby, const TournamentRegisterStatusData& status) {
    using enum TournamentRegisterStatusData::Outcome;
    // A failed unregistration leaves the player registered, so it counts like Registered; the
    // other known outcomes give false. Unknown leaves the button as it was but still ends the
    // spinner.
    if (status.outcome != Unknown)
        lobby.updateTourLobbyBut(status.tournamentActorId,
                                 status.outcome == Registered || status.outcome == UnregisterFailed);
    stopRegisterSpinner();
}

void handleTournamentRegisterList(UILobbyScreen&, const TournamentRegisterListData& field) {
    if (TournamentLobby* popup = TournamentLobby::ifShown())
        popup->refreshFromTournamentRegisterList(field);
}

void handleCurrentAwardInfo(UILobbyScreen&, const CurrentAwardInfoData& prizes) {
    // Kept on the tournament as well, so the prizes are not lost when no popup is open.
    if (auto* tournament = BaseTableData::getItemAs<TournamentData>(prizes.actorId))
        tournament->currentAwardInfo = prizes;
    if (TournamentLobby* popup = TournamentLobby::ifShown())
        popup->refreshFromCurrentAwardInfo(prizes);
}

void handleTournamentStarted(UILobbyScreen& lobby, const TournamentStartedData& started) {
    restateRegistration(lobby, started.tourActorId);
}

void handleTournamentCancelled(UILobbyScreen& lobby, const TournamentCancelledData& cancelled) {
    // States false outright, as the player's record may still hold the cancelled tournament.
    lobby.updateTourLobbyBut(cancelled.tourActorId, false);
}

void handleTournamentFinish(UILobbyScreen&, const TournamentFinishData& finish) {
    // The player may have other tables open, and only one of this tournament goes with its end.
    const auto* table = BaseTableData::findItemAs<RealTableData>(finish.tourTableActorId);
    // An empty tournament id must stop here, as it would equal the empty creator id of a table
    // that has none.
    if (!table || finish.tourActorId.isEmpty() || table->tableInfo.creatorActorId != finish.tourActorId)
        return;
    if (const auto screen = ShareScreenHandler::GetExistingScreenByTableActorId(table->actorId))
        screen->Close();
}

void handleTournamentCompletelyFinish(UILobbyScreen& lobby, const TournamentCompletelyFinishData& over) {
    lobby.lobbyData.setTourFinishPlayerData(over.tourActorId, TourFinishPlayerData::COMPLETE_CLOSED);
    closePopupOf(over.tourActorId);
}

void handleTournamentInfoForTicket(UILobbyScreen&, const TournamentInfoForTicketData& info) {
    if (info.hasContent)
        openTournamentPopup(info);
}

void handlePlayerInfo(UILobbyScreen& lobby, const PlayerInfoData& info) {
    if (!info.namesPlayer)
        return;
    if (TournamentLobby* popup = TournamentLobby::ifShown()) {
        popup->refreshFromPlayerInfo();
        restateRegistration(lobby, popup->table()->actorId);
    }
}

void handleMiniTableUpdate(UILobbyScreen& lobby, const MiniTableUpdateData& update) {
    for (const MiniLobbyTableData& item : update.items) {
        const bool isListed = lobby.lobbyData.tableListOutsData.getTable(update.roomCategoryId, item.actorId);
        // Restates only for the tournament in the popup, and only while the room's list holds it.
        if (isListed && TournamentLobby::ifShowing(item.actorId))
            restateRegistration(lobby, item.actorId);
    }
}

void handleTableJoinSuccess(UILobbyScreen&, const TableJoinSuccessData& joined) {
    if (!joined.realTable || !joined.realTable->isTourTable())
        return;
    // A tournament's table carries the tournament's id as its creator, which leads to the popup to
    // close.
    closePopupOf(joined.realTable->tableInfo.creatorActorId);
    // The chooser hides every screen, and the first hand does not wait.
    if (auto* chooser = UITournamentForTicketForm::ifShown())
        chooser->Close();
}

void handleErrorMessage(UILobbyScreen&, const ErrorMessageData& error) {
    if (ERRORS_OF_REGISTRATION.contains(error.errorCode))
        stopRegisterSpinner();
}

// Ties the listeners to the lobby's lifetime, which lets them capture the lobby by reference. None
// captures the popup, as it can close and open again between two signals.
void connectPopup(UILobbyScreen& lobby) {
    Lifetime& lifetime = lobby.lifetime();
    lobby.registrationStated.connect(
        lifetime, [](const QString& tourActorId, bool, bool isPendingRegister, bool isPendingUnregister) {
            if (TournamentLobby* popup = TournamentLobby::ifShowing(tourActorId))
                popup->refreshRegisterButton(isPendingRegister, isPendingUnregister);
        });

    UILobbyTableListHolder& list = *lobby.holder;
    list.tournamentChosen.connect(lifetime, [](const TournamentData& chosen) { TournamentLobby::Obj().Show(chosen); });
    list.tournamentChanged.connect(lifetime, [&lobby](const QString& tourActorId) {
        if (TournamentLobby* popup = TournamentLobby::ifShowing(tourActorId)) {
            restateRegistration(lobby, tourActorId);
            popup->refreshFromTableData();
        }
    });
    // A rebuilt list names no tournament, so whichever the popup shows is refreshed.
    list.rebuilt.connect(lifetime, [] {
        if (TournamentLobby* popup = TournamentLobby::ifShown())
            popup->refreshFromTableData();
    });
}

} // namespace

// The message type is not named here; it follows from each handler's second parameter, so a new
// message needs a handler of that shape and a line below.
void answerTournamentMessages(UILobbyScreen& lobby) {
    connectPopup(lobby);
    answer(lobby, handleTournamentLobbyUpdate);
    answer(lobby, handleTournamentPendingList);
    answer(lobby, handleTournamentRegisterStatus);
    answer(lobby, handleTournamentRegisterList);
    answer(lobby, handleCurrentAwardInfo);
    answer(lobby, handleTournamentStarted);
    answer(lobby, handleTournamentCancelled);
    answer(lobby, handleTournamentFinish);
    answer(lobby, handleTournamentCompletelyFinish);
    answer(lobby, handleTournamentInfoForTicket);
    answer(lobby, handlePlayerInfo);
    answer(lobby, handleMiniTableUpdate);
    answer(lobby, handleTableJoinSuccess);
    answer(lobby, handleErrorMessage);
}

} // namespace vx
