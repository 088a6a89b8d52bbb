/*
 * Binds the parts around one seat and moves them between two looks, the layout's and the player's
 * own. The shifted layout positions are stored once as homes, and going back to the common look
 * restores them. Results and dealer choices animate on one shared lifetime, which clearing ends
 * before it hides the parts.
 */
#include "screens/niuniu/NNPlace.h"

#include "client/config/Language.h"
#include "engine/base/Globalization.h"

namespace vx {

void NNPlace::declareParts(PartBinder& parts, int localSeat) {
    const QString number = QString::number(localSeat);
    parts.bind("seat" + number, seat);
    parts.bind("otherTileHolder" + number, otherTileHolder);
    parts.bind("chipStack" + number, chipStack);
    parts.bind("niuAmountLabel" + number, niuAmountLabel);
    parts.bind("winOrLoseLabel" + number, winOrLoseLabel);
    parts.bind("dealerFlag" + number, dealerFlag);
    parts.bind("toolTip" + number, toolTip);
}

// Reads where the parts stand now, so it must run before `arrangeForPlayer`, and a second call
// would add its shift to the first.
void NNPlace::settle(double shift) {
    auto home = homes.begin();
    for (DisplayObject* part : parts()) {
        // Of the seven parts only the seat takes touches; the others let taps through.
        part->setTouchable(part == seat.get());
        *home++ = part->position() + QPointF(shift, 0);
    }
    arrangeForOthers();
    clear();
}

void NNPlace::arrangeForPlayer(double seatX, QPointF cards) {
    constexpr double SEAT_Y = 604, NIU_Y = 690, RESULT_Y = 512;
    seat->setPosition(seatX, SEAT_Y);
    dealerFlag->setPosition(cards);
    niuAmountLabel->setY(NIU_Y);
    niuAmountLabel->setRestingScale(1.2);
    winOrLoseLabel->setX(cards.x());
    winOrLoseLabel->setScale(1.3);
    // Kept as the landing height rather than set on the label, since `showResult` moves the label
    // away from it and back.
    resultY = RESULT_Y;
}

void NNPlace::arrangeForOthers() {
    auto home = homes.begin();
    for (DisplayObject* part : parts())
        part->setPosition(*home++);
    niuAmountLabel->setRestingScale(1);
    winOrLoseLabel->setScale(1);
    // Must follow the loop above: only then is the label at its home height again, and not in the
    // middle of a flight or at the player's 512.
    resultY = winOrLoseLabel->y();
}

void NNPlace::showSnatchChoice(SnatchChoice choice) {
    const bool wantsToDeal = choice == SnatchChoice::Dealer;
    dealerFlag->jumpToFrame(wantsToDeal ? 1 : 0);
    dealerFlag->setText(Language::Obj().text(wantsToDeal ? "dealer" : "reject"));
    dealerFlag->setVisible(true);
    dealerFlag->setAlpha(0);
    dealerFlag->setScale(0.9);
    tween(animations, *dealerFlag, 1s, Ease::ExpoOut).alpha(1).scale(1);
}

void NNPlace::showResult(const PlayerGameFinishData& result, const QString& currencySymbol) {
    constexpr double FLIGHT = 15;
    const double amount = result.noRakeWinLose;
    const bool isNiuniu = Card::getNiuValue(result.handCardValues) == Card::NIUNIU;
    const int winFrame = isNiuniu ? NNNiuLabel::FRAME_WIN_NIUNIU : NNNiuLabel::FRAME_WIN_NORMAL;
    // The frame follows the amount before rake, and 0 counts as lost. A niuniu hand that loses
    // gets FRAME_LOSE too, though its value is the highest frame otherwise.
    const int frame = amount > 0 ? winFrame : NNNiuLabel::FRAME_LOSE;
    niuAmountLabel->jumpToFrame(frame);
    winOrLoseLabel->jumpToFrame(frame);
    winOrLoseLabel->setText(currencySymbol + (amount > 0 ? "+" : "") + Globalization::formatCurrency(amount));

    winOrLoseLabel->setVisible(true);
    // Starts 15 below the landing height: in the player's look it goes from 527 to 512.
    winOrLoseLabel->setY(resultY + FLIGHT);
    winOrLoseLabel->setAlpha(0.5);
    tween(animations, *winOrLoseLabel, 0.5s).y(resultY).alpha(1);
    // The seat's mark goes by `winLoseAmount`, not by the amount shown above, so the two are
    // judged apart.
    seat->showStateMessage(result.winLoseAmount > 0 ? "win" : "lose");
}

void NNPlace::clear() {
    animations.end();
    niuAmountLabel->hide();
    winOrLoseLabel->setVisible(false);
    dealerFlag->setVisible(false);
    toolTip->setVisible(false);
    chipStack->cleanup();
    otherTileHolder->ShowTiles(0);
}

std::array<DisplayObject*, 7> NNPlace::parts() const {
    return {seat.get(),           otherTileHolder.get(), chipStack.get(), niuAmountLabel.get(),
            winOrLoseLabel.get(), dealerFlag.get(),      toolTip.get()};
}

} // namespace vx
