/*
 * Turns the table's buy-in limits into a range in whole cents and keeps the slider and the label
 * on one amount within it. A new offer sets the range first and then starts at its lower end.
 * Moves of the slider go through setAmount, while allowed and showAmount supply the limits and the
 * display.
 */
#include "screens/solvarra/SVBuyInForm.h"

#include "client/config/Language.h"
#include "client/protocol/TableMessages.h"
#include "client/widgets/ViewSettings.h"
#include "screens/solvarra/SolvarraArt.h"

namespace vx {

SVBuyInForm::SVBuyInForm() : BuyInForm(viewSettings("game_Solvarra/TMobileBuyinForm")) {}

void SVBuyInForm::declareParts(PartBinder& parts) {
    BuyInForm::declareParts(parts);
    parts.bind("slider", slider);
    parts.bind("cancelButton", cancelButton);
}

void SVBuyInForm::built() {
    BuyInForm::built();
    useTileFace({this});
    cancelButton->setText(Language::Obj().text("cancel", LetterCase::Upper));
    cancelButton->clickTap.connect(lifetime(), [this] { Close(); });
    closeWith(*cancelButton);
    for (Signal<double>* moved : {&slider->onTouchMovedChange, &slider->onTouchEndedChange})
        moved->connect(lifetime(), [this](double value) { setAmount(value); });
}

void SVBuyInForm::offer(const BuyinRangeData& range) {
    const Cents least = Cents::roundedUp(range.minBuyInAmount);
    // With a minimum of 40, a rebuy with 15 on the table is due 25, while a first buy-in with an
    // extra of 5 is due 45.
    const Cents due = isRebuy ? least - Cents::nearest(chipsOnTable) : least + Cents::roundedUp(range.extraBuyInAmount);
    // The minimum is rounded up and the maximum down, so rounding does not step outside the
    // limits. Raising the maximum to at least 0 keeps the bounds of the clamp in order.
    highest = std::max(Cents::roundedDown(range.maxBuyInAmount), Cents());
    lowest = std::clamp(due, Cents(), highest);

    slider->setMinMaxAmount(lowest.amount(), highest.amount());
    // With both ends equal there is nothing to choose, so the slider goes and the one amount
    // stands.
    slider->setVisible(lowest < highest);
    setAmount(lowest.amount());
}

Cents SVBuyInForm::allowed(double wanted) const {
    return std::clamp(Cents::roundedUp(wanted), lowest, highest);
}

void SVBuyInForm::showAmount(Cents amount) {
    // The label takes its text from the slider, so the slider must have the value first.
    slider->setValue(amount.amount());
    briAmt->setText(slider->amountText());
}

} // namespace vx
