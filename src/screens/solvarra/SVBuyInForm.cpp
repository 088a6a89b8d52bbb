#include "screens/solvarra/SVBuyInForm.h"

#include "client/config/Language.h"
#include "client/protocol/TableMessages.h"
#include "client/widgets/ViewSettings.h"
#include "screens/solvarra/SolvarraArt.h"

namespace vx {

namespace {

/// About so many amounts lie along the slider, so that a drag can land on each.
constexpr qint64 DRAG_STOPS = 100;

/// The least of 1, 2 and 5 times a power of ten that is not below the wanted step.
qint64 roundStep(qint64 wanted) {
    for (qint64 power = 1;; power *= 10) {
        for (const qint64 step : {power, 2 * power, 5 * power}) {
            if (step >= wanted)
                return step;
        }
    }
}

} // namespace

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
    slider->onTouchMovedChange.connect(lifetime(),
                                       [this](double value) { setAmount(roundAmountNear(value).amount()); });
}

Cents SVBuyInForm::roundAmountNear(double value) const {
    // The ends are round enough, and the error of a binary fraction must not lift one to the next cent.
    const Cents dragged = std::clamp(Cents::nearest(value), lowest, highest);
    if (dragged == lowest || dragged == highest)
        return dragged;
    const qint64 step = roundStep((highest - lowest).count() / DRAG_STOPS);
    return std::clamp(Cents((dragged.count() + step / 2) / step * step), lowest, highest);
}

void SVBuyInForm::offer(const BuyinRangeData& range) {
    const Cents least = Cents::roundedUp(range.minBuyInAmount);
    const Cents due = isRebuy ? least - Cents::nearest(chipsOnTable) : least + Cents::roundedUp(range.extraBuyInAmount);
    highest = std::max(Cents::roundedDown(range.maxBuyInAmount), Cents());
    lowest = std::clamp(due, Cents(), highest);

    slider->setMinMaxAmount(lowest.amount(), highest.amount());
    slider->setVisible(lowest < highest);
    setAmount(lowest.amount());
}

Cents SVBuyInForm::allowed(double wanted) const {
    return std::clamp(Cents::roundedUp(wanted), lowest, highest);
}

void SVBuyInForm::showAmount(Cents amount) {
    slider->setValue(amount.amount());
    briAmt->setText(slider->amountText());
}

} // namespace vx
