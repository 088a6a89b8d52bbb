#pragma once

#include "client/widgets/UILevelProgressBar.h"
#include "screens/solvarra/DiceRoll.h"
#include "screens/solvarra/DiscardChoice.h"
#include "screens/solvarra/SVDiscardPile.h"
#include "screens/solvarra/SVPotPools.h"
#include "screens/solvarra/SVSeat.h"
#include "screens/solvarra/SVTileBar.h"
#include "screens/solvarra/SeatMarks.h"
#include "screens/table/SitDownButtons.h"
#include "screens/table/TableSeats.h"
#include "screens/table/UIActionNotice.h"
#include "screens/table/summary/SVCurrentPlayerCountDown.h"

namespace vx {

/// The middle of a Solvarra table: the six seats with their bets, the pots, the discards, the dice and the player's own
/// tiles. It shows what it is told, by user id, and ignores a user without a seat. Only the discard is sent from here.
class SVSeatManager : public UIHolder, public TableSeats, public IChipPlaces {
public:
    /// What becomes of the raised tile when the choice of a discard closes.
    enum class Selection { Drop, Keep };

    SVSeatManager(UISettings settings, GameScreenData& tableData, TableStatus& status);

    Part<SVTileBar> playerTileHolder;
    Part<SVDiscardPile> discardPile;
    Part<SVPotPools> potPools;
    Part<UIActionNotice> noticeCountDownLabel;

    /// True when the choice of a discard opens, and false at every closing, also of none.
    Signal<bool> choosingSet;

    void Initialise(GameScreenData& tableData) override;
    void Close() override;

    SVSeat& seatAt(int localSeat) const override { return *seats.at(localSeat); }
    void hideSitDownSpinner() override { sitDownButtons->hideLoadingAnimation(); }
    /// Null for a user who does not sit here.
    SVSeat* seatOfUser(int userId) const;
    SVChipStack* findChipStackByUserId(int userId) const override;
    QPointF findChipXYbyPlayerPosition(int serverSeat) const override;
    void refreshLevelBar() override { levelBar->Refresh(); }

    /// Also gives the seat as many tiles as go with the state.
    void UpdateUserState(int userId, const QString& state) override;
    void showInitialOtherTiles();
    void appendOneTileForPlayers();
    /// Does nothing while the player only watches.
    void showOwnTiles(const Hand& hand);
    /// Takes the tile from its owner and flies it to the pile.
    void DiscardTileNow(SVSeat& seat, TileData tile);

    void placeChip(int userId, double amount);
    void clearChipStacks();
    void clearAllTilesAndStates();
    void clearCurrentPlayerTiles() override;

    /// For everybody who is still in the hand.
    void startCountDowns(double seconds);
    void stopCountDowns();

    void EnablePlayerToChooseDiscardTile(Seconds timeLimit);
    void DisablePlayerToChooseDiscardTile(Selection selection = Selection::Drop);

    DiceRoll& dice() { return dice_.value(); }
    /// Also takes the dice away.
    void refreshDealerFlags(int userId);
    void showInTurnHighlights(int userId) { highlights->showAt(localSeatOf(userId)); }
    void hideInTurnHighlights() { highlights->hideAll(); }
    /// The bets, the pots and the player's tiles.
    std::vector<const DisplayObject*> uncoveredParts() const;

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void spreadOverStage();
    void clearTable();

    void clearPlace(int localSeat) override;
    void offerSeat(int localSeat, bool isOffered) override { sitDownButtons->sitDownVisibility(localSeat, isOffered); }
    void swapSeats() override;
    /// Beside the dealer's seat, wherever that now is; a roll of the dice goes on.
    void placeDealerFlag();
    void occupantChanged(int localSeat) override;
    void playingMarkSet(int localSeat) override;
    /// Where the dealer's button stands from the top of the seat's plate.
    QPointF flagOffset(int localSeat) const;

    int handSize() const { return gameData->table->tableInfo.playerHandSize; }

    TableStatus& status;
    std::array<Part<SVSeat>, SEATS_PER_TABLE> seats;
    std::array<Part<SVChipStack>, SEATS_PER_TABLE> chipStacks;
    Part<SitDownButtons> sitDownButtons;
    Part<SVHighLights> highlights;
    Part<SVDealerFlags> dealerFlags;
    Part<UIDiceLocation> diceLocation;
    Part<SVCurrentPlayerCountDown> currentPlayerCountDown;
    Part<UILevelProgressBar> levelBar;
    std::optional<DiceRoll> dice_;
    /// The button's place at the bottom seat while the player does not sit there.
    QPointF bottomFlagOffset;
    DiscardChoice discardChoice;
};

} // namespace vx
