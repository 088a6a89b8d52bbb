#include "screens/solvarra/AmountSlider.h"

namespace vx {

void AmountSlider::onTouchBegan(const UIInteractiveEvent& event) {
    UIBaseSlider::onTouchBegan(event);
    grip = thumbPosition() - event.touchMouseEvent.location(*this);
}

void AmountSlider::onTouchMoved(const UIInteractiveEvent& event) {
    if (!thumbOnTouch())
        return;
    setPercentageByThumbPosition(along(event.touchMouseEvent.location(*this) + grip));
    onTouchMovedChange(value());
}

} // namespace vx
