/*
 * Adds the dealer's hat, the blink of a bid for the deal and the chips less the current bet to a
 * common seat. The total before the bet is remembered per occupant, so that repeated bets are
 * taken from the same sum, and it is forgotten when the occupant changes. The blink calls itself
 * through its tweens on one lifetime; ending that lifetime drops the callback too.
 */
#include "screens/niuniu/NNSeat.h"

#include "client/config/Language.h"
#include "client/protocol/GameScreenData.h"
#include "engine/display/Tween.h"

namespace vx {

namespace {

constexpr double DIMMEST_BLINK = 0.3;
constexpr double FLAG_INSET = 5;

} // namespace

void NNSeat::declareParts(PartBinder& parts) {
    SeatView::declareParts(parts);
    parts.bind("snatchAnimation", snatchAnimation);
    parts.bind("dealerHat", dealerHat);
}

void NNSeat::built() {
    SeatView::built();
    snatchAnimation->setVisible(false);
    dealerHat->setText(Language::Obj().text("dealericontxt"));
}

void NNSeat::occupantChanged() {
    // The total belongs to the one who sat here before; kept, it would be the base for the next
    // occupant's bets.
    totalChipsInPocketAndOnTable.reset();
    hideSnatchinAnimation();
}

void NNSeat::refreshOccupant() {
    refreshDealerStatus();
    displayUserName();
}

QPointF NNSeat::flagMiddle(const DisplayObject& flag) const {
    // Just inside the frame's left edge, as far down as the flag is tall when unscaled.
    return {insideFrame->x() + flag.width() / 2 + FLAG_INSET, flag.height() / flag.scaleY() - FLAG_INSET};
}

void NNSeat::refreshDealerStatus(bool showWhenPossible) {
    dealerHat->setVisible(showWhenPossible && seatData.user && seatData.user->id == seatData.gameData->dealerID);
}

QPointF NNSeat::dealerHatCentre() const {
    return dealerHat->bounds().center();
}

void NNSeat::setChips(double chips) {
    // A new total is remembered only for a seated user, and the next bet is taken from it.
    if (seatData.user)
        totalChipsInPocketAndOnTable = chips;
    SeatView::setChips(chips);
}

void NNSeat::placeChipOnTable(double amount) {
    if (!seatData.user)
        return;
    // The first bet without a known total takes the user's present chips as the base.
    if (!totalChipsInPocketAndOnTable)
        totalChipsInPocketAndOnTable = seatData.ChipsOfExistingUser();
    // Goes to the base class, since the override above would store the reduced sum as the total.
    // With 100 chips, a bet of 20 shows 80 and a later bet of 30 shows 70, not 50.
    SeatView::setChips(*totalChipsInPocketAndOnTable - amount);
}

void NNSeat::displayUserName() {
    nameOrActionLabel->setVisible(holdsPlayer());
    if (holdsPlayer())
        nameOrActionLabel->setText(seatData.user->nickName().toUpper());
    refreshFinalStateDisplay();
}

void NNSeat::showStateMessage(const QString& word) {
    markOccupant(word.toLower());
    displayUserName();
}

void NNSeat::BlinkSnatching(int count, Seconds duration, Callback<> onDone) {
    blinking.end();
    // Without blinks or time the callback runs at once, which also keeps the division from a count
    // of 0.
    if (count > 0 && duration > 0s)
        blink(count, duration / count, std::move(onDone));
    else
        onDone();
}

void NNSeat::blink(int blinksLeft, Seconds each, Callback<> onDone) {
    if (blinksLeft == 0) {
        onDone();
        return;
    }
    snatchAnimation->setVisible(true);
    snatchAnimation->setAlpha(DIMMEST_BLINK);
    const auto fadeTo = [this, each](double alpha) {
        return tween(blinking, *snatchAnimation, each / 2, Ease::ExpoOut).alpha(alpha);
    };
    // Half of the time brightens and half dims: 3 blinks in 1.5 s give 0.25 s each way. After the
    // last one the image stays visible at its dimmest until it is hidden.
    fadeTo(1).then([=, this] { fadeTo(DIMMEST_BLINK).then([=, this] { blink(blinksLeft - 1, each, onDone); }); });
}

void NNSeat::hideSnatchinAnimation() {
    blinking.end();
    snatchAnimation->setVisible(false);
}

} // namespace vx
