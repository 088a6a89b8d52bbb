#pragma once

#include "engine/layout/UIHolder.h"
#include "screens/solvarra/SVOtherTileBar.h"
#include "screens/table/TableSeat.h"

namespace vx {

class SVTileBar;
class TableStatus;

/// One place of a Solvarra table: who sits there, what he last did, how he stands, his time and his tiles. An empty
/// seat is invisible. Its origin is the middle of its top edge. Where it stands and its bet are the seat manager's.
class SVSeat : public UIHolder, public TableSeat {
public:
    using UIHolder::UIHolder;

    Part<SVOtherTileBar> otherTileHolder;

    /// The player's own seat keeps its count-down and last action in the status, and lights his bar when he wins.
    void Initialise(int localSeat, GameScreenData& gameData, TableStatus& status, SVTileBar& ownTiles);

    /// Null also takes away the tiles and stops the count-down.
    void SetUser(UserData* user) override;
    void refreshData() override;
    void refreshVipBadge() override;
    void setChips(double chips) override;
    void setDisconnectExtraTimeCountDown(double seconds) override;

    /// Shows an action such as "call" for five seconds. "win", "lose" and "fold" mark the occupant instead.
    void showStateMessage(const QString& word);
    void displayUserName();

    /// It runs by the clock. Nothing starts for an occupant who has won, lost or folded.
    void startCountDown(double seconds);
    void stopCountDown();

    /// These three do nothing at the player's own seat.
    void ShowNumberOfTiles(int count);
    void showFinishedTile(const Hand& hand);
    void takeOverTiles(const SVOtherTileBar::Holding& holding);
    bool noTileAtHand() const;
};

} // namespace vx
