#pragma once

#include "engine/display/DisplayObjectContainer.h"

#include <QSize>

namespace vx {

class NativeEditor;
class TextInput;

/// The root of the display list. It turns pointer and key input into touches and key events, keeps the keyboard
/// focus, and tells a renderer when there is something new to draw. It knows no window.
class Stage : public DisplayObjectContainer {
public:
    explicit Stage(QSize size = {1024, 768});
    ~Stage() override;

    /// Something visible changed. Sent once, and not again until `beginSync`. A listener only schedules a frame.
    Signal<> changed;
    Signal<> resized;
    Signal<Cursor> cursorChanged;

    int stageWidth() const { return size.width(); }
    int stageHeight() const { return size.height(); }
    QSize stageSize() const { return size; }
    void setStageSize(QSize newSize);

    /// The colour behind everything.
    Rgb color() const { return color_; }
    void setColor(Rgb color);

    /// Pointer input in stage coordinates. A touch belongs to the object on which it began, and bubbles through the
    /// ancestors which that object had then.
    void pointerDown(QPointF position);
    void pointerMove(QPointF position);
    void pointerUp(QPointF position);
    /// The mouse left the window, or the finger the screen: nothing is hovered any more.
    void pointerLeave();
    /// Ends a touch in progress without a tap.
    void cancelTouch();
    Cursor currentCursor() const { return currentCursor_; }
    /// Counts the touches that have begun, so that a handler can tell what happened during the one in progress.
    int touchesBegun() const { return touchesBegun_; }

    /// Offers the wheel to what lies under it, as a touch there would reach it. True when something took it. A wheel is
    /// never a touch: it taps, presses and hovers nothing.
    bool wheel(const Wheel& wheel);

    /// Sends a key to the focused input and its ancestors, or to the stage alone. Tab moves the focus, and Enter
    /// submits a one-line input. Escape, and Enter without such an input, go on to the top-most `KeyTarget`. True when
    /// the key was used up.
    bool pressKey(KeyEvent event);

    TextInput* focus() const { return focus_.get(); }
    /// Null takes the focus away. An input that is not editable or not on this stage cannot get it.
    void setFocus(TextInput* input);
    /// The window's editor, which the stage does not own. Without one a focused input keeps drawing its own text.
    void setNativeEditor(NativeEditor* newEditor);
    NativeEditor* nativeEditor() const { return editor; }

    /// Whether `changed` was sent since the last `beginSync`.
    bool needsSync() const { return needsSync_; }
    /// A renderer calls this before it takes the changes of the objects.
    void beginSync();

    /// The stage itself is hit wherever nothing else is.
    DisplayObject* hitTest(QPointF point) override;

private:
    friend class DisplayObject;

    using Chain = std::vector<std::shared_ptr<DisplayObject>>;

    static Chain chainOf(DisplayObject* target);

    void requestSync();
    void watchMaskOf(DisplayObject& object, bool watch);
    void dispatch(const Chain& chain, TouchPhase phase, QPointF position, bool cancelled = false);
    void hover(const Chain& chain);
    void focusForTouch(DisplayObject* target);
    void dropUnreachableFocus();
    bool focusNeighbour(int step);
    bool answerKey(const KeyEvent& event);

    QSize size;
    Rgb color_ = BLACK;
    bool needsSync_ = true;
    std::vector<DisplayObject*> maskedOnStage;
    QPointF pointer;
    int touchesBegun_ = 0;
    std::vector<std::weak_ptr<DisplayObject>> pressed;
    std::vector<std::weak_ptr<DisplayObject>> hovered;
    Cursor currentCursor_ = Cursor::Arrow;
    std::shared_ptr<TextInput> focus_;
    NativeEditor* editor = nullptr;
};

} // namespace vx
