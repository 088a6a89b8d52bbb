/*
 * Brings messages about single tables to the creators that list them and to the game screens that
 * show them. A joined or reconnected table is first entered with its creator, and then its screen,
 * if there is one, takes the new data. Offers go to the table list holder, and blind updates go
 * straight to the screens.
 */
#include "client/config/Deployment.h"
#include "client/model/TournamentData.h"
#include "client/protocol/TournamentMessages.h"
#include "client/session/IGameScreen.h"
#include "screens/lobby/handlers/LobbyHandlers.h"
#include "screens/lobby/list/UILobbyTableListHolder.h"

namespace vx {

namespace {

/// Gives the configuration or tournament that made the table, which now lists it; null when the table names none.
TableCreatorData* listWithCreator(const RealTableData& table) {
    auto* creator = BaseTableData::getItemAs<TableCreatorData>(table.tableInfo.creatorActorId);
    if (creator)
        creator->UpdateTableActorIdList(table.actorId);
    return creator;
}

void handleAvailableTable(UILobbyScreen& lobby, const AvailableTableData& offer) {
    lobby.holder->takeOffer(offer.tableConfigActorId, offer.tableActorId);
}

void handleTableJoinSuccess(UILobbyScreen&, const TableJoinSuccessData& joined) {
    if (!joined.realTable)
        return;
    // Called for the listing alone; the creator it gives back is not needed here.
    listWithCreator(*joined.realTable);
    if (const auto screen = ShareScreenHandler::GetGameScreenByTable(*joined.realTable))
        screen->refreshTableData(*joined.realTable);
}

void handleTableReconnectMessage(UILobbyScreen& lobby, const TableReconnectMessageData& message) {
    RealTableData* const table = message.realTableData;
    // A table of another game than the lobby's is ignored, so it changes neither the bars nor a
    // screen.
    if (!table || table->gameCode() != Deployment::Obj().lobbyGame)
        return;
    lobby.refreshBars();
    // Only a tournament takes over the table's information and has its lobby button updated. For
    // other tables the listing is all that happens here.
    if (TableCreatorData* creator = listWithCreator(*table); creator && table->isTourTable()) {
        creator->tableInfo.loadFrom(table->tableInfo);
        lobby.updateTourLobbyBut(creator->actorId, true);
    }
    if (const auto screen = ShareScreenHandler::GetGameScreenByTable(*table))
        screen->onReconnect(message);
}

void handleBlindUpdate(UILobbyScreen&, const BlindUpdateData& update) {
    // The player may have several tables of one tournament open, and each screen shows the next
    // blinds.
    for (const auto& screen : ShareScreenHandler::findMyGamesByTournamentActorId(update.tourActorId))
        screen->DisplayNextBlindUpdate(true, update.blindInfo);
}

} // namespace

void answerTableMessages(UILobbyScreen& lobby) {
    answer(lobby, handleAvailableTable);
    answer(lobby, handleTableJoinSuccess);
    answer(lobby, handleTableReconnectMessage);
    answer(lobby, handleBlindUpdate);
}

} // namespace vx
