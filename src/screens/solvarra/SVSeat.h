#pragma once

#include "client/widgets/CountdownClips.h"
#include "screens/solvarra/SVOtherTileBar.h"
#include "screens/table/SeatRotation.h"
#include "screens/table/SeatView.h"

namespace vx {

class SVTileBar;
class TableStatus;

/// One place of a Solvarra table: who sits there, what he last did, how he stands, his time and his tiles. An empty
/// seat is invisible. Its origin is the middle of its top edge. Where it stands and its bet are the seat manager's.
class SVSeat : public SeatView {
public:
    using SeatView::SeatView;

    Part<SVOtherTileBar> otherTileHolder;

    /// The player's own seat keeps its count-down and last action in the status, and lights his bar when he wins.
    void Initialise(int localSeat, GameScreenData& gameData, TableStatus& status, SVTileBar& ownTiles);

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

private:
    /// The frames of the name line.
    enum State { CALL_STATE, RAISE_STATE, ALLIN_STATE, CHECK_STATE, FOLD_STATE, IDLE_STATE };

    void declareParts(PartBinder& parts) override;
    void built() override;
    void occupantChanged() override;
    void refreshOccupant() override;

    void showLine(const QString& text, State state);
    void refreshStanding();
    void placeRevealedTiles();

    Part<UILabel> posLabel;
    Part<UIImage> timeClipFace;
    Part<UITimeClip> timeClip;

    TableStatus* status = nullptr;
    SVTileBar* ownTiles = nullptr;
    /// Both outlast the player's leaving, so that the seat can undo what it did for him.
    bool runsOwnCountDown = false;
    /// The local seat.
    int place = SeatRotation::BOTTOM;
    bool lightsOwnTiles = false;
    Lifetime countDown;
};

} // namespace vx
