#pragma once

#include "engine/base/Clock.h"
#include "engine/layout/UIImage.h"
#include "screens/table/SeatView.h"

namespace vx {

/// One place of a Niuniu table: who sits there and how he stands. An empty seat is invisible. Its origin is the middle
/// of its top edge. Where it stands, its tool tip and its bet are the seat manager's.
class NNSeat : public SeatView {
public:
    using SeatView::SeatView;

    void setChips(double chips) override;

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
    void occupantChanged() override;
    void refreshOccupant() override;
    QPointF flagMiddle(const DisplayObject& flag) const override;

    void blink(int blinksLeft, Seconds each, Callback<> onDone);

    Part<UILabel> dealerHat;
    Part<UIImage> snatchAnimation;

    std::optional<double> totalChipsInPocketAndOnTable;
    Lifetime blinking;
};

} // namespace vx
