/*
 * Builds the one window and joins it to the engine: its size and visibility go to the native
 * stage, its frame times to the engine, and its close requests to a guard. `Window` settles the
 * renderer first and then makes `Parts`, which owns the Quick window and everything attached to
 * it. Qt's signals reach the handlers of `Parts` through `on`, which ties them to `listener`.
 */
#include "engine/render/Window.h"

#include "engine/base/Guard.h"
#include "engine/base/Runtime.h"
#include "engine/render/QuickTextEditor.h"
#include "engine/render/QuickWebView.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowCloseGuard.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>

namespace vx {

namespace {

constexpr QSize USUAL_SIZE(1365, 768);
constexpr QSize SMALLEST_SIZE(320, 240);
constexpr int EDGE_SAMPLES = 4;

bool isHandheld() {
    return Mobile::isAndroid() || Mobile::isIOS();
}

QSize sizeThatSuits(const QScreen& screen) {
    // A handheld is measured as if held sideways, whichever way it is turned now.
    if (isHandheld())
        return screen.size().width() > screen.size().height() ? screen.size() : screen.size().transposed();
    const QSize room = screen.availableSize() * 0.9;
    // The usual size is only ever shrunk, in proportion. With 1280x720 available the room is
    // 1152x648, and the window comes out at about that; with 1920x1080 it stays 1365x768.
    return USUAL_SIZE.boundedTo(USUAL_SIZE.scaled(room, Qt::KeepAspectRatio));
}

/// Hands each request to close the window to the guard, if there is one, and keeps the window open unless it agrees.
class CloseFilter : public QObject {
public:
    explicit CloseFilter(QWindow& window) : window(window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The order matters: `isAgreed` is used up only by a close event of this window, and lets
        // exactly one through without asking the guard again.
        if (watched != &window || event->type() != QEvent::Close || std::exchange(isAgreed, false))
            return false;
        bool mayClose = true;
        guarded([&] {
            // The guard may answer long after this call, when the filter may be gone; the
            // `QPointer` is then null and the answer has no effect.
            if (auto* guard = Runtime::find<IWindowCloseGuard>())
                mayClose = guard->mayClose([self = QPointer<CloseFilter>(this)] {
                    if (self)
                        self->closeAfterAll();
                });
        });
        if (mayClose)
            return false;
        event->ignore();
        return true;
    }

private:
    void closeAfterAll() {
        isAgreed = true;
        window.close();
    }

    QWindow& window;
    bool isAgreed = false;
};

} // namespace

class Window::Parts {
public:
    explicit Parts(QSize size) {
        window.setTitle("Vantorix");
        window.setColor(Qt::black);
        window.resize(size.isEmpty() ? sizeThatSuits(*window.screen()) : size);
        // Bounded by the actual size, so that a window asked for at 200x150 is not forced up to
        // the minimum.
        window.setMinimumSize(SMALLEST_SIZE.boundedTo(window.size()));
        engine.attachWindow();
        reportSize();

        on(window, &QWindow::widthChanged, &Parts::reportSize);
        on(window, &QWindow::heightChanged, &Parts::reportSize);
        on(window, &QWindow::screenChanged, &Parts::reportSize);
        on(window, &QWindow::visibilityChanged, &Parts::reportActivity);
        on(*qGuiApp, &QGuiApplication::applicationStateChanged, &Parts::reportActivity);
        on(window, &QQuickWindow::beforeSynchronizing, &Parts::startFrame);
        on(window, &QQuickWindow::afterRendering, &Parts::reportFrame);
        Runtime::install<WebViewFactory, QuickWebViewFactory>(layer);
    }

    // This runs before any member is destroyed, so the factory goes while the `layer` it was given
    // still exists.
    ~Parts() { Runtime::drop<WebViewFactory>(); }

    void show() {
        // A window takes its surface format when its platform window is created, so the samples
        // must be asked for before it is shown.
        if (native.quality != RenderQuality::Low && !drawsInSoftware(window)) {
            QSurfaceFormat format = window.requestedFormat();
            format.setSamples(EDGE_SAMPLES);
            window.setFormat(format);
        }
        isHandheld() ? window.showFullScreen() : window.show();
    }

    QImage grab() {
        // Brings the item and the native stage to the window's present size, without relying on a
        // size signal having come first.
        reportSize();
        item.sharpen();
        // The software renderer hands out the very pixels that it goes on painting into.
        return window.grabWindow().copy();
    }

    // Members are built in this order and destroyed in reverse, so the engine and the window are
    // there before the item, layer and editor that use them, and the window outlives those.
    NativeStage& native = NativeStage::Obj();
    RenderEngine& engine = RenderEngine::Obj();
    QQuickWindow window;

private:
    template <typename Sender, typename QtSignal>
    void on(Sender& sender, QtSignal signal, void (Parts::*handler)()) {
        // `listener` is the context of each connection, so its destruction cuts them all, and no
        // handler runs on a half-destroyed `Parts`.
        QObject::connect(&sender, signal, &listener, [this, handler] { guarded([&] { (this->*handler)(); }); });
    }

    void reportSize() {
        item.setSize(window.size());
        // The item is sized in points, the native stage in device pixels.
        native.resize(window.size() * window.effectiveDevicePixelRatio());
    }

    void reportActivity() {
        const Qt::ApplicationState state = QGuiApplication::applicationState();
        // Losing the focus does not count as being away: a visible window whose application is
        // merely inactive stays active.
        const bool isAway = window.visibility() == QWindow::Hidden || window.visibility() == QWindow::Minimized ||
                            state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
        native.setActive(!isAway);
    }

    // The time runs from just before the scene graph syncs until rendering is done, so waiting
    // between frames is not counted.
    void startFrame() { frameTime.start(); }
    void reportFrame() { engine.frameDrawn(std::chrono::nanoseconds(frameTime.nsecsElapsed())); }

    CloseFilter closeFilter{window};
    StageItem item{engine, *window.contentItem()};
    NativeLayer layer{item};
    QuickTextEditor editor{layer, engine.stage()};
    QElapsedTimer frameTime;
    // Destroyed first, so that the window's last signals find nobody.
    QObject listener;
};

Window::Window(QSize size) {
    // This must come before `Parts`, whose `QQuickWindow` is made along with it; hence `parts` is
    // filled here and not in an initialiser.
    chooseRenderer();
    parts = std::make_unique<Parts>(size);
}

Window::~Window() = default;

void Window::show() {
    parts->show();
}

QImage Window::grab() {
    return parts->grab();
}

QQuickWindow& Window::quickWindow() const {
    return parts->window;
}

} // namespace vx
