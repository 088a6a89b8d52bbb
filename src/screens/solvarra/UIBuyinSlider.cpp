/*
 * Shows a buy-in amount three ways at once: the thumb's place, the track filled up to it, and a
 * label that travels with it. setMinMaxAmount gives the range and reveals the slider; setValue
 * then places the thumb, and the other two follow from it.
 */
#include "screens/solvarra/UIBuyinSlider.h"

#include "engine/layout/UISprite.h"
#include "screens/table/HandLog.h"

namespace vx {

namespace {

/// A notch of the wheel moves a twentieth of the range.
constexpr int WHEEL_STEPS = 20;

} // namespace

void UIBuyinSlider::declareParts(PartBinder& parts) {
    parts.show<UISprite>("touchArea");
    parts.bind("sliderBg", sliderBg);
    parts.bind("track", track);
    parts.bind("dragButton", dragButton);
    parts.bind("currentBuyinLabel", currentBuyinLabel);
    parts.bind("minLabel", minLabel);
    parts.bind("maxLabel", maxLabel);
}

void UIBuyinSlider::built() {
    for (const auto& label : {currentBuyinLabel, minLabel, maxLabel})
        label->setTouchable(false);
    dragButton->alignPivot();
    dragButton->setY(sliderBg->bounds().center().y());
    setCursor(Cursor::Hand);
    setTotalSteps(WHEEL_STEPS);
    setVisible(false);
}

void UIBuyinSlider::setMinMaxAmount(double inMin, double inMax) {
    initSlider(*this, *dragButton, HORIZONTAL, 0, sliderBg->width());
    setMinimum(inMin);
    setMaximum(inMax);
    minLabel->setText(twoDecimals(inMin));
    maxLabel->setText(twoDecimals(inMax));
    setVisible(true);
}

void UIBuyinSlider::setValue(double value) {
    UIBaseSlider::setValue(value);
    // The thumb is read after the base class has placed it; read earlier, the track would end at
    // the previous value.
    track->setWidth(dragButton->x());
    currentBuyinLabel->setText(twoDecimals(value));
    // Centres the label on the thumb. With the label at 100, its middle at 130 and the thumb at
    // 200, it moves to 170. The text is set first because it changes the label's bounds.
    currentBuyinLabel->setX(currentBuyinLabel->x() + dragButton->x() - currentBuyinLabel->bounds().center().x());
}

} // namespace vx
