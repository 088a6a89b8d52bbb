/*
 * Keeps the lobby's rooms and table lists in step with the server. Whole lists are linked to their
 * configurations and then shown, while single tables and small updates change the stored list
 * first and the holder after it. Messages can name a category for which the lobby has no list, and
 * those changes to the list are skipped.
 */
#include "client/config/Language.h"
#include "client/model/TournamentData.h"
#include "client/session/Main.h"
#include "client/widgets/Helpers.h"
#include "engine/base/Text.h"
#include "screens/lobby/handlers/LobbyHandlers.h"
#include "screens/lobby/list/UILobbyTableListHolder.h"

namespace vx {

namespace {

/// Links the running tables of a list to the configurations that made them.
void processTableData(const std::vector<BaseTableData*>& items) {
    for (BaseTableData* item : items) {
        // The cast gives null for items that are not running tables, such as configurations.
        // Tournament tables are left out as well.
        auto* table = dynamic_cast<RealTableData*>(item);
        if (!table || table->isTourTable())
            continue;
        // A table whose configuration is not found keeps its own settings, but its player count is
        // still refreshed below.
        if (auto* config = BaseTableData::findItemAs<TableConfigData>(table->tableInfo.creatorActorId)) {
            table->setupFromTableCreator(*config);
            config->UpdateTableActorIdList(table->actorId);
        }
        table->refreshNoPlayers();
    }
}

void alertIfSuspended(const QString& actorId) {
    const auto* tournament = BaseTableData::findItemAs<TournamentData>(actorId);
    if (!tournament)
        return;
    // Suspended and suspending have texts of their own; a tournament in neither state, or an
    // unknown id, raises no alert.
    const bool isSuspended = tournament->isInState(TournamentData::LS_STATE_SUSPENDED);
    if (!isSuspended && !tournament->isInState(TournamentData::LS_STATE_SUSPENDING))
        return;
    const QString text = Language::Obj().text(isSuspended ? "tournamentsuspended" : "tournamentsuspending");
    Helpers::PopUpAlert(fillPlaceholder(text, "tourname", tournament->fullDisplayName()));
}

void handleRoomList(UILobbyScreen& lobby, const RoomListData& rooms) {
    lobby.showRooms(rooms);
}

/// Any list ends the wait, also one that names no room or another room than the one chosen.
void handleTableListOut(UILobbyScreen& lobby, const TableListOutData& list) {
    lobby.holder->hideSpinner();
    // Must come before the list is shown, so that the tables already carry the settings of their
    // configurations.
    processTableData(list.items());
    lobby.showTableList(list);
}

void handleTableCreate(UILobbyScreen& lobby, const TableCreateData& created) {
    if (!created.table())
        return;
    Main::Obj().requestGameNameDictionaryData();
    lobby.holder->addOrRemoveTable(created.table(), false);
}

void handleTableRemove(UILobbyScreen& lobby, const TableRemoveData& removed) {
    if (!removed.table())
        return;
    // Only a running table has a player count to clear; another kind of item goes straight to the
    // removal.
    if (auto* table = dynamic_cast<RealTableData*>(removed.table()))
        table->setNoPlayers(0);
    lobby.holder->addOrRemoveTable(removed.table(), true);
}

void handleRefreshNormalTable(UILobbyScreen& lobby, const RefreshNormalTableData& refreshed) {
    TableListOutData* const list = lobby.tableListOf(refreshed.roomCategoryId);
    if (!list || !refreshed.table())
        return;
    // The stored list takes the table before the holder is told, so both work from the same state.
    // The false here and in the next call mark a plain update, where handleMiniTableUpdate()
    // passes true to the holder.
    list->addReplaceRemoveTable(refreshed.table(), false);
    lobby.holder->refreshFromUpdatedTables(refreshed.items(), refreshed.roomCategoryId, false);
}

void handleMiniTableUpdate(UILobbyScreen& lobby, const MiniTableUpdateData& update) {
    if (TableListOutData* list = lobby.tableListOf(update.roomCategoryId))
        lobby.holder->refreshFromUpdatedTables(list->apply(update), update.roomCategoryId, true);
    // Outside the check for a list, so the player hears of a suspended tournament even when its
    // category has no list in the lobby.
    for (const MiniLobbyTableData& item : update.items)
        alertIfSuspended(item.actorId);
}

} // namespace

void answerRoomMessages(UILobbyScreen& lobby) {
    answer(lobby, handleRoomList);
    answer(lobby, handleTableListOut);
    answer(lobby, handleTableCreate);
    answer(lobby, handleTableRemove);
    answer(lobby, handleRefreshNormalTable);
    answer(lobby, handleMiniTableUpdate);
}

} // namespace vx
