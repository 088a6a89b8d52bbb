#include "engine/render/Renderer.h"
#include "support/ChildProgram.h"
#include "support/Figures.h"

#include <QQuickWindow>

#include <thread>

namespace vx {
namespace {

using namespace std::chrono_literals;

/// The best of several starts counts, since whatever else the machine does can only add to the time.
void startToLoginScreen(benchmark::State& state) {
    // The bare window gets the renderer that the client chooses.
    chooseRenderer();
    if (QQuickWindow::sceneGraphBackend() == "software")
        qputenv("QT_QUICK_BACKEND", "software");

    double bareTime = qInf();
    double clientTime = qInf();
    double megabytes = 0;
    for ([[maybe_unused]] auto round : state) {
        const auto bare = ChildProgram("bare-window").millisecondsUntil("drawn");
        ChildProgram client("vantorix", {"--size", "1024x768", "--query", "p2pVerbose=1&lang=en"});
        const auto drawn = client.millisecondsUntil("Screen drawn");
        if (!bare || !drawn)
            return state.SkipWithError("a window was never drawn");
        bareTime = std::min(bareTime, *bare);
        clientTime = std::min(clientTime, *drawn);

        // The login screen goes on to load the lobby's assets, which count too.
        std::this_thread::sleep_for(1s);
        megabytes = std::max(megabytes, client.residentMegabytes());
    }
    report(state, "Start: bare Qt Quick window", bareTime, "ms");
    report(state, "Start: login screen drawn", clientTime, "ms");
    report(state, "Start: login screen against the bare window", clientTime / bareTime, "x", atMost(2));
    report(state, "Start: resident at the login screen", megabytes, "MB", atMost(70));
}
BENCHMARK(startToLoginScreen)->Iterations(9);

} // namespace
} // namespace vx
