/*
 * Turns touch movement into a position along one axis, and that position into a value. No
 * percentage is stored: the moved object's own position is the state, read by `percentage` and
 * written by `setPercentage`, so drags, steps and tweens all meet there. `initSlider` comes first,
 * as it sets the objects and the travel that the rest works with. A touch then runs through
 * `onTouchBegan`, `onTouchMoved` and `onTouchEnded`.
 */
#include "engine/layout/UIBaseSlider.h"

#include "engine/display/Tween.h"

namespace vx {

namespace {

constexpr double BOUNCE_DELTA = 70;
constexpr auto GLIDE_TIME = 0.5s;

/// A touch is a drag when its last step was this long, or when it has once been this far from where it began.
/// The second rule is for the mouse, which comes to rest before it is released.
constexpr double DRAG_STEP = 3.5;
constexpr double DRAG_DISTANCE = 10;

/// A pointer lands on whole pixels of the window, which are not those of the stage: the last one before an end stands
/// for the end, or a drag could not reach it.
constexpr double END_REACH = 1;

} // namespace

void UIBaseSlider::initSlider(DisplayObject& touchable, DisplayObject& moveable, Direction axis, double minThumb,
                              double maxThumb) {
    // A signal set belongs to one object, so a new touch object needs a new set, which
    // `setEnabled` makes below.
    if (touchableObject.lock().get() != &touchable)
        signalSet.reset();
    touchableObject = shared(&touchable);
    moveableObject = shared(&moveable);
    direction = axis;
    // Overwrites limits set earlier, so `setMinimum` and `setMaximum` belong after this call.
    minimum_ = minThumbValue = minThumb;
    maximum_ = maxThumbValue = maxThumb;
    setEnabled(true);
}

void UIBaseSlider::setEnabled(bool enabled) {
    const auto target = touchableObject.lock();
    if (!enabled || !target) {
        signalSet.reset();
        dragging = false;
    } else if (!signalSet) {
        signalSet = std::make_unique<UIInteractiveObjectSignalSet>(*target);
        signalSet->mouseDownTouchBegan.connect(lifetime(), std::bind_front(&UIBaseSlider::onTouchBegan, this));
        signalSet->mouseTouchMoved.connect(lifetime(), std::bind_front(&UIBaseSlider::onTouchMoved, this));
        signalSet->mouseUpTouchEnded.connect(lifetime(), std::bind_front(&UIBaseSlider::onTouchEnded, this));
    }
}

double UIBaseSlider::percentageAt(double position) const {
    // The travel may run backwards: from 0 to -300, position -75 gives 0.25.
    return thumbRange() == 0 ? 0 : (position - minThumbValue) / thumbRange();
}

double UIBaseSlider::percentage() const {
    const auto thumb = moveableObject.lock();
    return thumb ? percentageAt(along(thumb->position())) : 0;
}

void UIBaseSlider::setPercentage(double percentage) {
    const double position = minThumbValue + percentage * thumbRange();
    if (const auto thumb = moveableObject.lock())
        direction == VERTICAL ? thumb->setY(position) : thumb->setX(position);
}

void UIBaseSlider::setValue(double value) {
    setPercentage(maximum_ > minimum_ ? std::clamp((value - minimum_) / (maximum_ - minimum_), 0.0, 1.0) : 0);
}

void UIBaseSlider::changeStep(int delta) {
    if (totalSteps_ <= 0)
        return;
    // With 10 steps at 0.34, floor(3.4 + 0.5) is 3, and a delta of 1 leads to step 4. `setValue`
    // stops it at the ends.
    const double step = std::floor(percentage() * totalSteps_ + 0.5) + delta;
    setValue(step * (maximum_ - minimum_) / totalSteps_ + minimum_);
    onTouchEndedChange(value());
}

void UIBaseSlider::forceMoveTo(double target, bool needAnimation, std::function<void()> onCompleted) {
    const auto announce = [this, onCompleted = std::move(onCompleted)] {
        onTouchMovedChange(value());
        if (onCompleted)
            onCompleted();
    };
    if (!needAnimation) {
        setPercentage(target);
        announce();
        return;
    }
    setEnabled(false);
    glideTo(target, [this, announce] {
        // Touch comes back before the callbacks, so one that disables the slider has the last
        // word.
        setEnabled(true);
        announce();
    });
}

void UIBaseSlider::glideTo(double target, std::function<void()> onArrival) {
    killAllTweens();
    tween(animation, *this, GLIDE_TIME, Ease::ExpoOut)
        .value(percentage(), target, [this](double now) { setPercentage(now); })
        .then(std::move(onArrival));
}

void UIBaseSlider::setThumbOnTouch(bool onTouch) {
    dragging = onTouch;
    if (onTouch) {
        lastMovement = {};
        travelled = 0;
        strayed = false;
        return;
    }
    // Listeners hear the value before the thumb springs back, so with bounce on it can lie outside
    // the limits.
    onTouchEndedChange(value());
    const double inside = std::clamp(percentage(), 0.0, 1.0);
    if (needBounceAnimation && inside != percentage())
        glideTo(inside, {});
}

bool UIBaseSlider::isTouchToScroll() const {
    return dragging && (strayed || std::abs(along(lastMovement)) > DRAG_STEP);
}

void UIBaseSlider::onTouchBegan(const UIInteractiveEvent&) {
    setThumbOnTouch(true);
}

void UIBaseSlider::onTouchMoved(const UIInteractiveEvent& event) {
    const auto thumb = moveableObject.lock();
    if (!dragging || !thumb || !event.target->stage())
        return;
    lastMovement = event.touchMouseEvent.movement();
    // Signed, so movement back and forth cancels out, while `strayed` keeps the verdict. Four
    // steps of 3 make 12 and count as a drag, though none exceeds `DRAG_STEP`.
    travelled += along(lastMovement);
    strayed = strayed || std::abs(travelled) > DRAG_DISTANCE;
    setPercentageByThumbPosition(along(thumb->position() + lastMovement));
    onTouchMovedChange(value());
}

void UIBaseSlider::onTouchEnded(const UIInteractiveEvent&) {
    if (dragging)
        setThumbOnTouch(false);
}

void UIBaseSlider::setPercentageByThumbPosition(double position) {
    // On a travel of 280 the margin is 70 / 280, so the share may run from -0.25 to 1.25. The snap
    // below covers only the inner side of each end, which leaves an overshoot alone.
    const double margin = needBounceAnimation && thumbRange() != 0 ? std::abs(BOUNCE_DELTA / thumbRange()) : 0;
    double share = std::clamp(percentageAt(position), -margin, 1 + margin);
    const double reach = thumbRange() != 0 ? std::abs(END_REACH / thumbRange()) : 0;
    if (share > 0 && share < reach)
        share = 0;
    else if (share < 1 && share > 1 - reach)
        share = 1;
    setPercentage(share);
}

} // namespace vx
