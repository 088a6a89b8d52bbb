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

/// A key going down.
struct KeyEvent {
    int key = 0; ///< A Qt::Key.
    QString text;
    Qt::KeyboardModifiers modifiers;
    bool defaultPrevented = false;

    void preventDefault() { defaultPrevented = true; }
};

} // namespace vx
