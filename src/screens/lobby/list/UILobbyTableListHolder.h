#pragma once

#include "engine/layout/UIImage.h"
#include "engine/layout/UISprite.h"
#include "screens/lobby/LobbyId.h"
#include "screens/lobby/list/TableJoiner.h"
#include "screens/lobby/list/TableOrder.h"

namespace vx {

class FilterTab;
class TableRowWindow;
class TournamentData;

/// The list of the selected room, with the two tabs that choose between table configurations and running tables. It
/// reaches from where the layout puts it to the right of the stage. The room lists are the lobby's.
class UILobbyTableListHolder : public UIHolder {
public:
    UILobbyTableListHolder(UISettings settings, ITableListHost& lobby);

    /// The player wants to see this tournament.
    Signal<TournamentData&> tournamentChosen;
    /// The actor id of a tournament of the selected room that was added or updated.
    Signal<QString> tournamentChanged;
    /// The rows were built anew, and there are some.
    Signal<> rebuilt;

    void showLobby(LobbyId lobbyId);
    /// The height from the top of the tabs to the bottom of the list.
    void setMaxHeight(double value);
    double actualHeight() const { return size.height(); }

    /// Builds the rows anew in a moment. Several calls within that moment cost one build.
    void refreshFromListOut();
    /// Changes the list of the table's room. Null does nothing.
    void addOrRemoveTable(BaseTableData* table, bool remove);
    /// Refills the rows of these items where they stand; a `miniUpdate` changes only counts and states.
    void refreshFromUpdatedTables(const std::vector<BaseTableData*>& updatedList, const QString& roomCategoryId,
                                  bool miniUpdate);
    /// Empties the list, and forgets a tap that has not been acted on yet or that awaits its table.
    void clearAll();

    /// Shows a spinner in the middle of the list, until the lobby hides it or the list is next built or cleared.
    void showSpinner();
    void hideSpinner() { spinner.end(); }

    void takeOffer(const QString& configurationId, const QString& tableActorId) {
        joiner.takeOffer(configurationId, tableActorId);
    }
    /// The server refused what the player asked for: no table comes for his last tap.
    void forgetTap() { joiner.forgetTap(); }
    void tryToSitin(const std::shared_ptr<IGameScreen>& gameScreen) { joiner.tryToSitin(gameScreen); }

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    void layOut();
    void chooseFilter(TableListView view);
    void changeList();
    void refreshView();
    bool isSelected(const QString& roomId) const;
    void announceChangeOf(const BaseTableData& item);
    void onTableRowClicked(BaseTableData& item);
    void requestToJoin(BaseTableData& item);

    Part<FilterTab> generalFilterBtn;
    Part<FilterTab> realTableFilterBtn;
    Part<UISpriteClip> cashBg;
    Part<UISpriteClip> tourBg;
    Part<UIImage> sliderTrack;
    Part<UIImage> sliderThumb;
    std::shared_ptr<TableRowWindow> rows;

    ITableListHost& lobby;
    TableJoiner joiner{lobby};
    LobbyId skin = LobbyId::Niuniu;
    QSizeF size;
    TableListView filter = TableListView::Configurations;
    bool showsNormalRoom = true;

    Lifetime pendingBuild;
    Lifetime pendingTap;
    Lifetime spinner;
};

} // namespace vx
