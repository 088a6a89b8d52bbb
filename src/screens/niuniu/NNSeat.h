#pragma once

#include "client/widgets/Flags.h"
#include "client/widgets/UIAvatar.h"
#include "client/widgets/UIPointDisplay.h"
#include "client/widgets/VxButton.h"
#include "engine/base/Clock.h"
#include "engine/layout/UIImage.h"
#include "screens/table/TableSeat.h"

namespace vx {

/// One place of a Niuniu table: who sits there and how he stands. An empty seat is invisible. Its origin is the middle
/// of its top edge. Where it stands, its tool tip and its bet are the seat manager's.
class NNSeat : public VxButton, public TableSeat {
public:
    using VxButton::VxButton;

    void Initialise(int localSeat, GameScreenData& gameData);

    void SetUser(UserData* user) override;
    void refreshData() override;
    void refreshVipBadge() override;
    void setChips(double chips) override;
    void setDisconnectExtraTimeCountDown(double seconds) override;

    /// Shows the chips less this bet. The bets of one hand do not add up.
    void placeChipOnTable(double amount);
    /// "win", "lose" and "fold" also mark the occupant.
    void showStateMessage(const QString& word);
    void displayUserName();

    void refreshDealerStatus(bool showWhenPossible = true);
    /// In the seat's own space.
    QPointF dealerHatCentre() const;

    /// Blinks so many times within the duration, and then calls back, unless the blink was hidden before.
    void BlinkSnatching(int count, Seconds duration, Callback<> onDone);
    void hideSnatchinAnimation();

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    void refreshBalance();
    void refreshFinalStateDisplay();
    QString finalStateKey() const;
    void showDisconnectExtraTime();
    void blink(int blinksLeft, Seconds each, Callback<> onDone);

    Part<UIAvatar> profilePic;
    Part<UIPointDisplay> vipButton;
    Part<UILabel> balanceLabel;
    Part<UILabel> nameOrActionLabel;
    Part<UILabel> finalStateDisplay;
    Part<UILabel> dealerHat;
    Part<UIImage> snatchAnimation;
    std::shared_ptr<UICountryButton> flag;

    std::optional<double> totalChipsInPocketAndOnTable;
    Lifetime blinking;
};

} // namespace vx
