/*
 * Adds press feedback to a label through two pairs of listeners: one switches frames, the other
 * shrinks the button and hangs on `shrinking`, so that it can be dropped alone. While the button
 * is shrunk, `rest` holds the place and scale to return to; otherwise it is empty.
 */
#include "engine/layout/UIButton.h"

namespace vx {

namespace {

constexpr double DEFAULT_PRESS_SCALE = 0.9;

} // namespace

UIButton::UIButton(UISettings settings) : UILabel(std::move(settings)) {
    setCursor(Cursor::Hand);
    signalSet.mouseDownTouchBegan.connect(lifetime(), [this] { mouseDownTouchBeganHandler(); });
    signalSet.mouseUpTouchEnded.connect(lifetime(), [this] { mouseUpTouchEndedHandler(); });
    setScaleWhenDown(DEFAULT_PRESS_SCALE);
}

void UIButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    setTouchable(enabled);
}

void UIButton::setScaleWhenDown(double factor) {
    pressScale = factor;
    if (factor == 1) {
        shrinking.end();
        // Restores a button that is pressed right now, since its release listener is gone.
        release();
    } else if (!shrinking.isInUse()) {
        signalSet.mouseDownTouchBegan.connect(shrinking, [this] { press(); });
        signalSet.mouseUpTouchEnded.connect(shrinking, [this] { release(); });
    }
}

void UIButton::jumpToFrame(int frame) {
    if (hasFrameIndex(frame))
        UILabel::jumpToFrame(frame);
}

void UIButton::setX(double x) {
    UILabel::setX(x);
    if (rest)
        rest->x = x;
}

void UIButton::setY(double y) {
    UILabel::setY(y);
    if (rest)
        rest->y = y;
}

void UIButton::press() {
    // A second press without a release keeps the first `rest`; otherwise a factor of 0.9 would
    // compound to 0.81.
    if (!rest)
        rest = Placement{.x = x(), .y = y(), .scaleX = scaleX(), .scaleY = scaleY()};
    setScaleX(rest->scaleX * pressScale);
    setScaleY(rest->scaleY * pressScale);
    const double shift = (1 - pressScale) / 4;
    // The button's own `setX` would overwrite `rest` with the shifted place.
    UILabel::setX(rest->x + shift * width());
    UILabel::setY(rest->y + shift * height());
}

void UIButton::release() {
    if (const auto before = std::exchange(rest, std::nullopt)) {
        setScaleX(before->scaleX);
        setScaleY(before->scaleY);
        setPosition(before->x, before->y);
    }
}

} // namespace vx
