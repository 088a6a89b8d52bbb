#pragma once

#include "engine/display/DisplayObject.h"

namespace vx {

/// What every touch signal carries.
struct UIInteractiveEvent {
    DisplayObject* target; ///< The object whose signal set fired, also when the touch hit something inside it.
    Touch touchMouseEvent;
};

/// Turns the touches on one display object into signals. It does not own the object, and must not be switched on
/// after the object is gone.
class UIInteractiveObjectSignalSet {
public:
    using TouchSignal = Signal<UIInteractiveEvent>;

    explicit UIInteractiveObjectSignalSet(DisplayObject& target);

    /// A touch that began on the object has ended, wherever that was. It follows `mouseUpTouchEnded`. There is no tap
    /// when the touch was cancelled, or the object was hidden, disabled or taken off the stage while it was held.
    TouchSignal clickTap;
    TouchSignal hover;
    TouchSignal mouseDownTouchBegan;
    TouchSignal mouseTouchMoved;
    TouchSignal mouseUpTouchEnded;

    /// Whether the set listens to its object. Switching it off keeps the signals' listeners.
    bool Enabled() const { return listening.isInUse(); }
    void setEnabled(bool enabled);

    /// Removes every listener of every signal.
    void removeAll();

private:
    void handle(const Touch& touch);
    void finish(const UIInteractiveEvent& event);

    DisplayObject* target;
    bool touchBegan = false;
    Lifetime listening;
    Lifetime existence;
};

} // namespace vx
