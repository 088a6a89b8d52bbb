#pragma once

#include <QImage>

#include <memory>

class QQuickWindow;

namespace vx {

/// The client's one window. It shows the `RenderEngine`'s stage, hands it the player's input, reports its own size and
/// visibility to the `NativeStage`, and brings the native text editor and the web views.
///
/// Make it before the stage is fitted, and destroy it before the `Runtime`. See also `prepareGraphics`.
class Window {
public:
    /// The size is in the system's points. Without one the window suits the screen; on a phone it fills it.
    explicit Window(QSize size = {});
    ~Window();

    void show();

    /// Draws what is on the stage now and gives the window's pixels. The window need not be shown.
    QImage grab();

    QQuickWindow& quickWindow() const;

private:
    class Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace vx
