/*
 * Sorts the touches of one object into signals by phase. A flag set when a touch begins and
 * cleared when it ends decides whether a release is also a tap, which fires after the release
 * signal.
 */
#include "engine/display/UIInteractiveObjectSignalSet.h"

namespace vx {

UIInteractiveObjectSignalSet::UIInteractiveObjectSignalSet(DisplayObject& target) : target(&target) {
    setEnabled(true);
}

void UIInteractiveObjectSignalSet::setEnabled(bool enabled) {
    // Ending the old connection first keeps a repeated call with true from delivering each touch
    // twice.
    listening.end();
    if (enabled)
        target->touched.connect(listening, [this](const Touch& touch) { handle(touch); });
    else
        touchBegan = false;
}

void UIInteractiveObjectSignalSet::removeAll() {
    for (TouchSignal* signal : {&clickTap, &hover, &mouseDownTouchBegan, &mouseTouchMoved, &mouseUpTouchEnded})
        signal->removeAll();
}

void UIInteractiveObjectSignalSet::handle(const Touch& touch) {
    const UIInteractiveEvent event{target, touch};
    switch (touch.phase) {
    case TouchPhase::Hover:
        return hover(event);
    case TouchPhase::Began:
        touchBegan = true;
        return mouseDownTouchBegan(event);
    case TouchPhase::Moved:
        return mouseTouchMoved(event);
    case TouchPhase::Stationary:
        return;
    case TouchPhase::Ended:
        return finish(event);
    }
}

void UIInteractiveObjectSignalSet::finish(const UIInteractiveEvent& event) {
    // Decided before the release signal goes out, so a listener that hides the object there does
    // not stop the tap.
    const bool isTap = std::exchange(touchBegan, false) && !event.touchMouseEvent.cancelled && target->isInteractive();
    // A listener of the release may destroy this set.
    const Callback<> tap(existence, [this, &event] { clickTap(event); });
    mouseUpTouchEnded(event);
    if (isTap)
        tap();
}

} // namespace vx
