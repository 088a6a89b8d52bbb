#pragma once

#include "client/protocol/TableMessages.h"
#include "client/widgets/UILevelProgressBar.h"
#include "screens/niuniu/NNControls.h"
#include "screens/niuniu/NNDealerDraw.h"
#include "screens/niuniu/NNNoticeCountDownLabel.h"
#include "screens/niuniu/NNPlace.h"
#include "screens/niuniu/NNSitDownButtons.h"
#include "screens/table/TableSeats.h"
#include "screens/table/UIActionNotice.h"

namespace vx {

/// Everything that is seen of a Niuniu table: the six places, the player's cards and controls, the notices and the
/// buttons. It shows what it is told, by user id, and ignores a user without a seat. It sends nothing.
class NNSeatManager : public UIHolder, public TableSeats {
public:
    /// What a clean-up leaves on the table.
    enum class Keep { Nothing, CountDown, DealerAndOwnCards };

    using UIHolder::UIHolder;

    NNControls controls;
    Part<UIActionNotice> actionNotice;
    Part<NNNoticeCountDownLabel> noticeCountDownLabel;
    Part<VxButton> quitBtn;
    Part<VxButton> chatButton;
    Part<VxButton> optionButton;
    Part<VxButton> summaryButton;
    Part<VxButton> imBackButton;
    Part<VxButton> lastHandLabel;

    /// Every clean-up raises this, so that the showdown and the count-downs stop too.
    Signal<Keep> cleaningUp;

    void Initialise(GameScreenData& tableData) override;
    NNSeat& seatAt(int localSeat) const override { return *places.at(localSeat).seat; }
    void hideSitDownSpinner() override { sitDownButtons->hideLoadingAnimation(); }
    void refreshLevelBar() override;
    /// The bets, the clock, and the player's cards and panels.
    std::vector<const DisplayObject*> uncoveredParts() const;
    void clearCurrentPlayerTiles() override { controls.playerTileHolder->removeAllTilesAndAnimations(); }

    /// Gives the table its look between hands.
    void CleanupEverything(Keep keep = Keep::Nothing);
    /// Closes the gaps that hidden buttons leave in the top row.
    void arrangeButtons();

    void refreshSnatchDealerFlag(int userId, SnatchChoice choice);
    void hideAllSnatchDealerFlags();
    void startSnatchingAnimations(const DealerNoticeData& notice);
    void refreshDealerIcon();

    /// Shows the bet of a user in the hand, though marked away since; the dealer's only lowers his chips.
    void ShowChipOnTable(int userId, double amount);
    /// Five cards face down for every other user in the hand, though marked away since.
    void showInitialOtherTiles();
    void showFinishedTile(int userId, const Hand& hand);
    /// The same with voice and animation. Gives the time that these take.
    Seconds announceHand(int userId, const Hand& hand);
    void showStateMessage(int userId, const QString& word);
    void showWinLoseAmount(const PlayerGameFinishData& result);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void spreadOverStage();
    void connectOwnCards();
    void runClock();

    void clearPlace(int localSeat) override;
    void offerSeat(int localSeat, bool isOffered) override { sitDownButtons->sitDownVisibility(localSeat, isOffered); }
    void swapSeats() override;
    void occupantChanged(int localSeat) override;

    NNPlace* placeOf(int userId);
    bool holdsPlayer(const NNPlace& place) const { return place.seat.get() == playerSeat(); }
    void toggleSeatToolTip(const NNPlace& place);
    void hideAllToolTips();
    void refreshNiuStatus(bool evenWithoutSplit);
    void refreshDealerCardsHighlight();
    QString currencySymbol() const;

    std::array<NNPlace, SEATS_PER_TABLE> places;
    Part<NNSitDownButtons> sitDownButtons;
    Part<UILevelProgressBar> levelBar;
    Part<UILabel> gameTimer;
    Part<UIImage> dealerCardsHighlight;
    Part<UISprite> darkLayer;
    NNDealerDraw dealerDraw;
    Lifetime whileOnStage;
};

} // namespace vx
