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

#include <QCoreApplication>
#include <QQuickWindow>

#include <sys/resource.h>

namespace vx {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// A window with 400 sprites and 60 labels in 20 groups.
class BusyScene {
public:
    BusyScene() {
        engine.frameDrawn.connect(lifetime, [this] { ++frames; });
        engine.setUpRender();
        engine.setupBaseScreenSize(1024, 768, 2, {2});
        const TexturePtr chip = Texture::fromImage(chipPicture(), 2);
        for (int index = 0; index < 20; ++index) {
            const auto group = engine.root().add<Sprite>();
            group->setPosition(index % 5 * 200, index / 5 * 190);
            for (int at = 0; at < 20; ++at)
                group->add<Image>(chip)->setPosition(at % 5 * 36, at / 5 * 32);
            for (int at = 0; at < 3; ++at)
                group->add<TextField>(180, 20, QString("Player %1").arg(index * 3 + at), TextFormat{.color = WHITE})
                    ->setY(130 + at * 20);
            movers.push_back(group->childAt(7));
            movers.push_back(group->childAt(index % 4 == 0 ? 21 : 12));
        }
        window.show();
        waitForFrame();
    }

    /// Keeps 35 sprites and 5 labels moving.
    void animate() {
        for (const auto& mover : movers)
            swing(*mover, 90);
    }

    void waitForFrame() {
        for (const int before = frames; frames == before;)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    Window window{{1024, 768}};
    int frames = 0;

private:
    static QImage chipPicture() {
        QImage picture(80, 80, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(200, 160, 60, 220));
        return picture;
    }

    void swing(DisplayObject& object, double distance) {
        tween(lifetime, object, 1s).x(object.x() + distance).then([=, this, &object] { swing(object, -distance); });
    }

    RenderEngine& engine = RenderEngine::Obj();
    std::vector<std::shared_ptr<DisplayObject>> movers;
    Lifetime lifetime;
};

void busyFrame(benchmark::State& state) {
    Runtime runtime;
    auto& clock = Runtime::install<Clock, ManualClock>();
    BusyScene scene;
    scene.animate();

    Stopwatch::time_point syncStart;
    Seconds sync{};
    Seconds drawing{};
    QObject listener;
    QQuickWindow* window = &scene.window.quickWindow();
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, &listener, [&] { syncStart = Stopwatch::now(); });
    QObject::connect(window, &QQuickWindow::afterSynchronizing, &listener,
                     [&] { sync = Stopwatch::now() - syncStart; });
    QObject::connect(window, &QQuickWindow::afterRendering, &listener,
                     [&] { drawing += Stopwatch::now() - syncStart - sync; });

    for ([[maybe_unused]] auto round : state) {
        const auto start = Stopwatch::now();
        clock.advanceFrames();
        const Seconds tweens = Stopwatch::now() - start;
        scene.waitForFrame();
        state.SetIterationTime((tweens + sync).count());
    }
    reportTime(state, "Busy scene: tweens and scene-graph sync, a frame", atMost(1));
    report(state, "Busy scene: drawing, a frame", drawing.count() * 1000 / double(state.iterations()), "ms");
}
BENCHMARK(busyFrame)->UseManualTime()->Iterations(240);

void unchangedFrames(benchmark::State& state) {
    Runtime runtime;
    Clock& clock = Runtime::install<Clock, SystemClock>();
    BusyScene scene;
    Lifetime lifetime;
    clock.everyFrame(lifetime, [](double) { RenderEngine::Obj().root().setX(0); });
    runEventsFor(200ms);

    scene.frames = 0;
    for ([[maybe_unused]] auto round : state)
        runEventsFor(1s);
    report(state, "Busy scene at rest: frames drawn of 60 that change nothing", scene.frames, "", atMost(0));
}
BENCHMARK(unchangedFrames)->Iterations(1);

void idleWindow(benchmark::State& state) {
    const auto sleepsSoFar = [] {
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
