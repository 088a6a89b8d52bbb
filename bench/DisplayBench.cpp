/*
 * Builds one busy scene and measures it in three ways. In busyFrame a manual clock moves the scene
 * frame by frame, and handlers on the window's signals split the time into sync and drawing, once
 * with the pictures as stored and once with pictures for the window. The other two benchmarks run
 * under the system clock and expect nothing to happen: no frame drawn for a value that stays the
 * same, and no wake-up of an idle window. A runtime with a clock is set up before each scene.
 */
#include "engine/base/ManualClock.h"
#include "engine/base/Runtime.h"
#include "engine/base/SystemClock.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/Tween.h"
#include "engine/render/RenderEngine.h"
#include "engine/render/Window.h"
#include "support/EventLoop.h"
#include "support/Figures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QQuickWindow>

#include <sys/resource.h>

namespace vx {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// How the busy scene holds its picture: from a file, in the detail that the window needs, or whole, as every picture
/// was held before pictures followed the window.
enum class Pictures { ForTheWindow, AsStored };

/// A window with 400 sprites and 60 labels in 20 groups.
class BusyScene {
public:
    explicit BusyScene(Pictures pictures = Pictures::ForTheWindow) {
        engine.frameDrawn.connect(lifetime, [this] { ++frames; });
        engine.setUpRender();
        engine.setupBaseScreenSize(1024, 768, 2, {2});
        const auto texture = [&](const QImage& picture) {
            return pictures == Pictures::AsStored ? Texture::fromImage(picture, 2)
                                                  : Texture::fromPng(pngOf(picture), 2);
        };
        const TexturePtr chip = texture(chipPicture());
        for (int index = 0; index < 20; ++index) {
            // Five groups to a row, and five chips to a row of a group.
            const int row = index / 5;
            const auto group = engine.root().add<Sprite>();
            group->setPosition(index % 5 * 200, row * 190);
            for (int at = 0; at < 20; ++at) {
                const int chipRow = at / 5;
                group->add<Image>(chip)->setPosition(at % 5 * 36, chipRow * 32);
            }
            for (int at = 0; at < 3; ++at)
                group->add<TextField>(180, 20, QString("Player %1").arg(index * 3 + at), TextFormat{.color = WHITE})
                    ->setY(130 + at * 20);
            // Children 0 to 19 are chips and 20 to 22 are labels. Every group gives chip 7, and
            // then label 21 where the index divides by 4 (five groups) or chip 12 elsewhere
            // (fifteen), which makes 35 sprites and 5 labels.
            movers.push_back(group->childAt(7));
            movers.push_back(group->childAt(index % 4 == 0 ? 21 : 12));
        }
        window.show();
        // The first frame is over before the constructor returns, so its cost stays out of the
        // figures.
        waitForFrame();
    }

    /// Keeps 35 sprites and 5 labels moving.
    void animate() {
        for (const auto& mover : movers)
            swing(*mover, 90);
    }

    void waitForFrame() {
        // Sleeps between events and ends only with a new frame, so call it when one is due.
        for (const int before = frames; frames == before;)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    Window window{{1024, 768}};
    int frames = 0;

private:
    /// A chip with a rim, a face and a bevel, drawn at twice the stage's size, as the package's art is.
    static QImage chipPicture() {
        QImage picture(80, 80, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, and the ellipses leave the corners uncovered.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        QRadialGradient face(40, 34, 40);
        face.setColorAt(0, QColor(240, 210, 120));
        face.setColorAt(1, QColor(150, 100, 30));
        painter.setBrush(face);
        painter.setPen(QPen(QColor(90, 50, 10), 3));
        painter.drawEllipse(QRectF(2, 2, 76, 76));
        painter.setPen(QPen(QColor(255, 245, 220), 4, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(12, 12, 56, 56));
        return picture;
    }

    static QByteArray pngOf(const QImage& picture) {
        QBuffer file;
        picture.save(&file, "PNG");
        return file.data();
    }

    // Each finished tween starts the next one with the distance negated. Chip 7 starts at x = 7 %
    // 5 * 36 = 72, reaches 162 after a second and is back at 72 after another.
    void swing(DisplayObject& object, double distance) {
        tween(lifetime, object, 1s).x(object.x() + distance).then([=, this, &object] { swing(object, -distance); });
    }

    RenderEngine& engine = RenderEngine::Obj();
    std::vector<std::shared_ptr<DisplayObject>> movers;
    Lifetime lifetime;
};

/// Frames of the moving busy scene, one at a time, with the time that the window spends on each.
class BusyFrames {
public:
    explicit BusyFrames(Pictures pictures) : scene(pictures) {
        scene.animate();
        QQuickWindow* window = &scene.window.quickWindow();
        // A frame raises these three signals in this order. If sync ends 1 ms after the start and
        // rendering 4 ms after it, sync becomes 1 ms and drawing grows by 3 ms. So sync holds the
        // latest frame only, while drawing is a running total.
        QObject::connect(window, &QQuickWindow::beforeSynchronizing, &listener,
                         [this] { syncStart = Stopwatch::now(); });
        QObject::connect(window, &QQuickWindow::afterSynchronizing, &listener,
                         [this] { sync = Stopwatch::now() - syncStart; });
        QObject::connect(window, &QQuickWindow::afterRendering, &listener,
                         [this] { drawing += Stopwatch::now() - syncStart - sync; });
    }

    /// Draws the next frame, and tells how long the tweens and the scene graph's sync took.
    Seconds next() {
        const auto start = Stopwatch::now();
        clock.advanceFrames();
        const Seconds tweens = Stopwatch::now() - start;
        scene.waitForFrame();
        ++count;
        // The wait for the frame is left out, because it also covers drawing and idle time.
        return tweens + sync;
    }

    // The mean over the calls of next(), which must have run at least once: 0.48 s over 240 frames
    // gives 2 ms.
    double millisecondsDrawing() const { return drawing.count() * 1000 / count; }

private:
    // The order of these members matters: the clock is installed into an existing runtime, and the
    // scene is built when both are there.
    Runtime runtime;
    ManualClock& clock = Runtime::install<Clock, ManualClock>();
    BusyScene scene;
    // Declared after the scene and so destroyed before it, which cuts the connections while the
    // window still exists.
    QObject listener;
    Stopwatch::time_point syncStart;
    Seconds sync{};
    Seconds drawing{};
    int count = 0;
};

void busyFrame(benchmark::State& state) {
    constexpr int FRAMES = 240;
    double storedDrawing = 0;
    {
        // The block ends this scene and its runtime before the second ones are made.
        BusyFrames stored(Pictures::AsStored);
        for (int frame = 0; frame < FRAMES; ++frame)
            stored.next();
        storedDrawing = stored.millisecondsDrawing();
    }
    BusyFrames frames(Pictures::ForTheWindow);
    for ([[maybe_unused]] auto round : state)
        state.SetIterationTime(frames.next().count());
    reportTime(state, "Busy scene: tweens and scene-graph sync, a frame", atMost(1));
    report(state, "Busy scene: drawing, a frame", frames.millisecondsDrawing(), "ms");
    report(state, "Busy scene: drawing the pictures as stored, a frame", storedDrawing, "ms");
    report(state, "Busy scene: drawing against the pictures as stored", frames.millisecondsDrawing() / storedDrawing,
           "x", atMost(0.6));
}
// As many iterations as FRAMES, so both drawing means cover the same number of frames.
BENCHMARK(busyFrame)->UseManualTime()->Iterations(240);

void unchangedFrames(benchmark::State& state) {
    Runtime runtime;
    Clock& clock = Runtime::install<Clock, SystemClock>();
    BusyScene scene;
    Lifetime lifetime;
    clock.everyFrame(lifetime, [](double) { RenderEngine::Obj().root().setX(0); });
    runEventsFor(200ms);

    // Forgets the frames drawn while the scene was being built and settling.
    scene.frames = 0;
    for ([[maybe_unused]] auto round : state)
        runEventsFor(1s);
    report(state, "Busy scene at rest: frames drawn of 60 that change nothing", scene.frames, "", atMost(0));
}
BENCHMARK(unchangedFrames)->Iterations(1);

void idleWindow(benchmark::State& state) {
    const auto sleepsSoFar = [] {
        // Counts the voluntary context switches of this thread alone, that is, how often it gave
        // up the processor to wait.
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_nvcsw;
    };
    Runtime runtime;
    Runtime::install<Clock, SystemClock>();
    const BusyScene scene;
    runEventsFor(500ms);

    const long before = sleepsSoFar();
    for ([[maybe_unused]] auto round : state)
        runEventsFor(3s);
    // The last one is the end of the measurement itself.
    report(state, "Idle window: wake-ups in 3 s", double(sleepsSoFar() - before - 1), "", atMost(0));
}
BENCHMARK(idleWindow)->Iterations(1);

} // namespace
} // namespace vx
