/*
 * Joins a vertical track, a thumb and several buttons into one slider for the raise. The plus and
 * minus buttons move by steps and the track jumps to the touch. The owner sets the bounds first,
 * then calls updatePotButtonPosition() and after it hideAllExceptRaiseButton(), which relies on
 * what the former found out.
 */
#include "screens/solvarra/SVBetSlider.h"

#include "client/config/Language.h"

namespace vx {

namespace {

// A step is a tenth of the range: 4.60 between 4 and 50.
constexpr int STEPS = 10;

} // namespace

void SVBetSlider::declareParts(PartBinder& parts) {
    parts.bind("betSliderBackground", betSliderBackground);
    parts.bind("betSliderTrack", betSliderTrack);
    parts.bind("betSliderThumb", betSliderThumb);
    parts.bind("betPlusButton", betPlusButton);
    parts.bind("betMinusButton", betMinusButton);
    parts.bind("maxButton", maxButton);
    parts.bind("potButton", potButton);
    parts.bind("raiseButton", raiseButton);
}

void SVBetSlider::built() {
    betSliderBackground->setTouchable(false);
    // Thumb and track are buttons, but here they serve as handles, so they neither click nor
    // shrink.
    for (VxButton* handle : {betSliderThumb.get(), betSliderTrack.get()}) {
        handle->setHasClickTapSound(false);
        handle->setScaleWhenDown(1);
    }
    potButton->setText(Language::Obj().text("pot", LetterCase::Upper));
    maxButton->setText(Language::Obj().text("allin", LetterCase::Upper));

    // A finger that misses the thin track by a little still moves the thumb.
    betSliderTrack->setHitArea(2 * betSliderThumb->width(), betSliderTrack->layoutSize().height());

    setTotalSteps(STEPS);
    // The range starts at the lower end, so moving up means more.
    initSlider(*betSliderThumb, *betSliderThumb, VERTICAL, lowerEnd(), betSliderTrack->y());
    betPlusButton->clickTap.connect(lifetime(), [this] { changeStep(1); });
    betMinusButton->clickTap.connect(lifetime(), [this] { changeStep(-1); });
    // A tap on the track is reported like the end of a drag, so the owner can round the value.
    betSliderTrack->clickTap.connect(lifetime(), [this](const UIInteractiveEvent& event) {
        setPercentageByThumbPosition(event.touchMouseEvent.location(*this).y());
        onTouchEndedChange(value());
    });
}

double SVBetSlider::lowerEnd() const {
    // Vertical positions grow downwards, so the lower end is the larger one.
    return betSliderTrack->y() + betSliderTrack->layoutSize().height();
}

void SVBetSlider::setEnabled(bool enabled) {
    UIBaseSlider::setEnabled(enabled);
    setTouchable(enabled);
}

void SVBetSlider::hideAllExceptRaiseButton(bool hide) {
    for (const auto& child : children())
        child->setVisible(!hide || child == raiseButton);
    // The loop has just shown every child, the pot button included, so a pot outside the bounds
    // must be hidden again.
    potButton->setVisible(!hide && potIsInRange);
}

void SVBetSlider::updatePotButtonPosition(double pot) {
    // With bounds of 4 and 50, a pot of 27 gives 0.5, halfway up the track. Equal bounds would
    // divide by zero, so they count as 0.
    const double fraction = maximum() > minimum() ? (pot - minimum()) / (maximum() - minimum()) : 0;
    potIsInRange = fraction >= 0 && fraction <= 1;
    potButton->setVisible(potIsInRange);
    if (potIsInRange)
        potButton->setY(std::lerp(lowerEnd(), betSliderTrack->y(), fraction));
}

} // namespace vx
