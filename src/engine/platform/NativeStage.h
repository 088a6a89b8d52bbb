#pragma once

#include "engine/base/Signal.h"
#include "engine/platform/DeviceFacts.h"

namespace vx {

enum class RenderQuality { Low, High, Best };
enum class MouseCursor { Arrow, Button };

/// A key going down. A listener that consumes it keeps the system from acting on it.
struct KeyPress {
    Qt::Key key;
    bool consumed = false;
};

/// The surface that the system gives the client, without the window itself. The window reports to it and obeys it;
/// a test without a window plays the window's part by calling `resize`, `setActive` and `pressKey`.
class NativeStage {
public:
    /// To run on another device than a plain desktop, `Runtime::install<NativeStage>(facts)` before anything else.
    static NativeStage& Obj();

    explicit NativeStage(DeviceFacts facts = {}) : facts_(std::move(facts)) {}

    const DeviceFacts& facts() const { return facts_; }

    /// In device pixels. An empty size is ignored.
    QSize size() const { return size_; }
    void resize(QSize size);

    /// False while the client is in the background, which means minimised or hidden, never merely unfocused.
    bool isActive() const { return active; }
    void setActive(bool value);

    /// Returns whether a listener consumed the key.
    bool pressKey(Qt::Key key) const;

    /// The arrow gives way to the cursor of the object under the pointer.
    MouseCursor cursor() const { return cursor_; }
    void setCursor(MouseCursor cursor);

    RenderQuality quality = RenderQuality::Best;

    /// What the client asks of a phone or tablet. A desktop keeps running and sleeps as its user has set it.
    bool keepsAwake = false;
    bool runsInBackground = false;

    Signal<> resized;
    Signal<> activated;
    Signal<> deactivated;
    Signal<KeyPress&> keyDown;
    Signal<> cursorChanged;

private:
    DeviceFacts facts_;
    QSize size_{1024, 768};
    bool active = true;
    MouseCursor cursor_ = MouseCursor::Arrow;
};

void ChangeMouseCursorArrow();
void ChangeMouseCursorButton();

} // namespace vx
