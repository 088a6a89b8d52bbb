/*
 * Turns drags and wheel turns into slider values; the subclass supplies the thumb's place and
 * axis.
 */
#include "screens/solvarra/AmountSlider.h"

namespace vx {

void AmountSlider::onTouchBegan(const UIInteractiveEvent& event) {
    UIBaseSlider::onTouchBegan(event);
    // With the thumb at 58 and the touch at 50, the grip is 8, so a move to 60 asks for 68.
    grip = thumbPosition() - event.touchMouseEvent.location(*this);
}

void AmountSlider::onTouchMoved(const UIInteractiveEvent& event) {
    if (!thumbOnTouch())
        return;
    setPercentageByThumbPosition(along(event.touchMouseEvent.location(*this) + grip));
    onTouchMovedChange(value());
}

bool AmountSlider::scroll(const Wheel& wheel) {
    // Without steps the division below would be by zero.
    if (!Enabled() || totalSteps() <= 0)
        return false;
    // A touchpad moves the thumb about as far as the fingers go.
    const double rowLength = std::abs(thumbRange()) / totalSteps() / WheelSteps::ROWS_A_STEP;
    if (const int steps = wheelSteps.take(wheel, rowLength); steps != 0)
        changeStep(-steps);
    return true;
}

} // namespace vx
