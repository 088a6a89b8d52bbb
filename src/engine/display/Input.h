#pragma once

#include <QPointF>
#include <QString>

namespace vx {

class DisplayObject;

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

enum class Cursor { Arrow, Hand, Text };

/// One step of the finger or the mouse. It is valid for the length of its dispatch.
struct Touch {
    TouchPhase phase = TouchPhase::Hover;
    QPointF position;                ///< On the stage.
    QPointF previousPosition;        ///< On the stage, at the previous step.
    DisplayObject* target = nullptr; ///< The innermost object that the touch began on, or hovers over.
    bool cancelled = false;          ///< The touch was ended by the system and not by the player.

    QPointF location(const DisplayObject& space) const;
    QPointF movement(const DisplayObject& space) const;
    /// The movement since the previous step, on the stage.
    QPointF movement() const { return position - previousPosition; }
};

/// A turn of the mouse wheel, or a scroll with two fingers on a touchpad. Positive amounts scroll towards the top and
/// the left, as a wheel turned away from the player does.
struct Wheel {
    QPointF position; ///< On the stage.
    QPointF rows;     ///< How many rows to scroll: a wheel's notch moves as many as the desktop says, often three.
    QPointF distance; ///< On the stage, where the device measures how far the fingers went; else zero.
};

/// An object that scrolls with the wheel. The stage offers a wheel to the objects under the pointer, the innermost
/// first, until one of them takes it.
class WheelTarget {
public:
    /// True when the wheel was used up here.
    virtual bool scroll(const Wheel& wheel) = 0;

protected:
    ~WheelTarget() = default;
};

/// A key going down.
struct KeyEvent {
    int key = 0; ///< A Qt::Key.
    QString text;
    Qt::KeyboardModifiers modifiers;
    bool defaultPrevented = false;

    void preventDefault() { defaultPrevented = true; }
};

/// A dialog or form. The stage gives Escape, and Enter while no one-line input has the focus, to the top-most one that
/// is shown and to no other, so a dialog that does nothing with a key keeps it from those below.
class KeyTarget {
public:
    /// True when the key was used up.
    virtual bool answerKey(const KeyEvent& event) = 0;

protected:
    ~KeyTarget() = default;
};

} // namespace vx
