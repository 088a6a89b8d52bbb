/*
 * Keeps the visible rows in step with the room list that the lobby has selected. A new room,
 * another filter or an added or removed table all end in `changeList`, which lays out at once and
 * builds the rows a moment later. Updates of listed tables skip that path and touch their rows in
 * place. A tap also waits on a timer before it goes to the tournament signal or to the joiner. The
 * pending build, the pending tap and the spinner each hang on a lifetime, and ending it calls them
 * off.
 */
#include "screens/lobby/list/UILobbyTableListHolder.h"

#include "client/config/Language.h"
#include "client/model/TournamentData.h"
#include "client/model/UserData.h"
#include "client/protocol/LobbyScreenData.h"
#include "client/widgets/LoadingAnimation.h"
#include "engine/platform/DeviceInfo.h"
#include "screens/lobby/list/FilterTab.h"
#include "screens/lobby/list/LobbyTableRow.h"
#include "screens/lobby/list/TableRowWindow.h"

namespace vx {

using namespace std::chrono_literals;

namespace {

constexpr auto BUILD_DELAY = 10ms;
constexpr auto TAP_DELAY = 100ms;
constexpr double RIGHT_MARGIN = 14;
constexpr double TRACK_MARGIN = 16;
// The thumb's size does not depend on the number of items: a track of 400 gets a thumb of 80.
constexpr double THUMB_SHARE = 0.2;
constexpr double SPINNER_SCALE = 2;
/// Without the tabs, the rows begin below the background's round corners.
constexpr double CORNER_HEIGHT = 14;

/// Solvarra's rows reach almost to the edge, and leave the track less room.
double trackInsetOf(LobbyId skin) {
    return skin == LobbyId::Solvarra ? 12 : 20;
}

} // namespace

UILobbyTableListHolder::UILobbyTableListHolder(UISettings settings, ITableListHost& lobby)
    : UIHolder(std::move(settings)), lobby(lobby) {}

void UILobbyTableListHolder::declareParts(PartBinder& parts) {
    parts.bind("cashBg", cashBg);
    parts.bind("tourBg", tourBg);
    parts.bind("generalFilterBtn", generalFilterBtn);
    parts.bind("realTableFilterBtn", realTableFilterBtn);
    parts.bind("sliderTrack", sliderTrack);
    parts.bind("sliderThumb", sliderThumb);
}

void UILobbyTableListHolder::built() {
    rows = make<TableRowWindow>();
    // Taking the track's index pushes the track one place up, so the scroll bar is drawn over the
    // rows.
    addChildAt(rows, childIndex(*sliderTrack));
    rows->setIndicator(sliderTrack, sliderThumb);
    rows->joinTapped.connect(lifetime(), [this](BaseTableData& item) { onTableRowClicked(item); });

    generalFilterBtn->setText(Language::Obj().text("tablestarter"));
    realTableFilterBtn->setText(Language::Obj().text("normaltable"));
    generalFilterBtn->clickTap.connect(lifetime(), [this] { chooseFilter(TableListView::Configurations); });
    realTableFilterBtn->clickTap.connect(lifetime(), [this] { chooseFilter(TableListView::RunningTables); });

    // The width runs from this holder's own x to the stage's right edge, less the margin: a stage
    // of 1280 and an x of 100 give 1166, so 583 for each tab. The height is the layout's until
    // `setMaxHeight` replaces it.
    size = {DeviceInfo::StageWidth() - x() - RIGHT_MARGIN, layoutSize().height()};
    generalFilterBtn->setTabWidth(size.width() / 2);
    realTableFilterBtn->setTabWidth(size.width() / 2);
    realTableFilterBtn->setX(size.width() / 2);
    layOut();
}

void UILobbyTableListHolder::showLobby(LobbyId lobbyId) {
    skin = lobbyId;
    layOut();
}

void UILobbyTableListHolder::setMaxHeight(double value) {
    size.setHeight(value);
    layOut();
}

// Works from `size`, `skin`, `filter` and `showsNormalRoom` alone, so it can be repeated after a
// change to any of them. It needs the bound parts and the row window, so it cannot run before
// `built` has made them.
void UILobbyTableListHolder::layOut() {
    for (UISpriteClip* background : {cashBg.get(), tourBg.get()}) {
        background->jumpToFrame(gameFrameOf(skin));
        // The background starts at its own y, so that much comes off the height to keep its lower
        // edge on the holder's: 600 high with a y of 60 leaves 540.
        background->childAt(0)->setSize(size.width(), size.height() - background->y());
    }
    cashBg->setVisible(showsNormalRoom);
    tourBg->setVisible(!showsNormalRoom);
    generalFilterBtn->setVisible(showsNormalRoom);
    realTableFilterBtn->setVisible(showsNormalRoom);
    generalFilterBtn->show(skin, filter == TableListView::Configurations);
    realTableFilterBtn->show(skin, filter == TableListView::RunningTables);

    // With a top of 60 and a height of 600, the track starts at 76 and is 508 high, which leaves
    // 16 free at both ends.
    const double top = showsNormalRoom ? cashBg->y() : CORNER_HEIGHT;
    sliderTrack->setPosition(size.width() - trackInsetOf(skin), top + TRACK_MARGIN);
    sliderTrack->setHeight(size.height() - top - 2 * TRACK_MARGIN);
    sliderThumb->setX(sliderTrack->x());
    sliderThumb->setHeight(THUMB_SHARE * sliderTrack->height());
    rows->arrange({0, top, size.width(), size.height() - top}, skin);
}

void UILobbyTableListHolder::chooseFilter(TableListView view) {
    // The exchange stores the new view and yields the old one. A tap on the tab that is already
    // active therefore builds nothing, and the list stays where it was scrolled to.
    if (std::exchange(filter, view) != view)
        changeList();
}

void UILobbyTableListHolder::refreshFromListOut() {
    const TableListOutData* list = lobby.SelectedTableListOutData();
    // With no list selected this is false, which hides the tabs as for a tournament room. It has
    // to be set before `changeList`, because both the layout and the later build read it.
    showsNormalRoom = list && (list->roomCategoryId == LobbyScreenData::ID_ROOM_NORMAL() ||
                               list->roomCategoryId == LobbyScreenData::ID_ROOM_FREE());
    changeList();
}

void UILobbyTableListHolder::changeList() {
    layOut();
    // Each call drops the waiting build and starts the delay again: calls at 0, 6 and 12 ms give a
    // single build at about 22 ms.
    pendingBuild.end();
    Clock::Obj().after(pendingBuild, BUILD_DELAY, [this] { refreshView(); });
}

// Asks the lobby for the list again, since the selection may have changed during the delay. A
// search for a table ends here together with its spinner. `filter` keeps its value while
// tournaments are shown, so the chosen tab is still active on return to a normal room.
void UILobbyTableListHolder::refreshView() {
    joiner.stopLooking();
    hideSpinner();
    const TableListOutData* list = lobby.SelectedTableListOutData();
    const TableListView view = showsNormalRoom ? filter : TableListView::Tournaments;
    rows->setItems(list ? listedItems(list->items(), view, UserData::player().registeredTourInfos)
                        : std::vector<BaseTableData*>());
    if (!rows->isEmpty())
        rebuilt();
}

void UILobbyTableListHolder::addOrRemoveTable(BaseTableData* table, bool remove) {
    TableListOutData* list = table ? lobby.tableListOf(table->roomCategoryId) : nullptr;
    if (!list)
        return;
    // The room's list is changed even when another room is on screen; only the rows and the signal
    // are kept for the selected one.
    list->addReplaceRemoveTable(table, remove);
    if (!isSelected(table->roomCategoryId))
        return;
    // This only schedules the build, so `tournamentChanged` goes out before the new rows exist.
    refreshFromListOut();
    if (!remove)
        announceChangeOf(*table);
}

void UILobbyTableListHolder::refreshFromUpdatedTables(const std::vector<BaseTableData*>& updatedList,
                                                      const QString& roomCategoryId, bool miniUpdate) {
    if (!isSelected(roomCategoryId))
        return;
    // Items are neither sorted nor filtered again here. One that is out of view has no row to
    // refresh, but its change is still announced.
    for (const BaseTableData* item : updatedList) {
        if (!item)
            continue;
        if (!miniUpdate)
            rows->refill(*item);
        else if (LobbyTableRow* row = rows->rowOf(*item))
            row->refreshFromMiniUpdate();
        announceChangeOf(*item);
    }
}

bool UILobbyTableListHolder::isSelected(const QString& roomId) const {
    const TableListOutData* list = lobby.SelectedTableListOutData();
    return list && list->roomCategoryId == roomId;
}

void UILobbyTableListHolder::announceChangeOf(const BaseTableData& item) {
    if (item.actorType == BaseTableData::TOURNAMENT)
        tournamentChanged(item.actorId);
}

// Without ending the pending build, the rows would come back from the lobby's list, which is not
// emptied here. A waiting tap refers to an item, so it goes before the items do.
void UILobbyTableListHolder::clearAll() {
    pendingBuild.end();
    pendingTap.end();
    joiner.forgetTap();
    hideSpinner();
    rows->setItems({});
}

void UILobbyTableListHolder::showSpinner() {
    hideSpinner();
    LoadingAnimation::showOver(*rows, SPINNER_SCALE, spinner);
}

void UILobbyTableListHolder::onTableRowClicked(BaseTableData& item) {
    pendingTap.end();
    joiner.forgetTap();
    Clock::Obj().after(pendingTap, TAP_DELAY, [this, &item] { requestToJoin(item); });
}

// The item's concrete class decides: a tournament is passed to the listener, a configuration
// starts a search for a table, and a running table is joined directly. Anything else is ignored.
void UILobbyTableListHolder::requestToJoin(BaseTableData& item) {
    if (auto* tournament = dynamic_cast<TournamentData*>(&item))
        tournamentChosen(*tournament);
    else if (const auto* configuration = dynamic_cast<TableConfigData*>(&item))
        joiner.lookForTable(*configuration);
    else if (auto* table = dynamic_cast<RealTableData*>(&item))
        joiner.tryToJoinThisTable(*table);
}

} // namespace vx
