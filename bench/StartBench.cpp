#include "engine/render/Renderer.h"
#include "support/ChildProgram.h"
#include "support/Figures.h"

#include <QQuickWindow>

#include <algorithm>
#include <thread>
#include <vector>

namespace vx {
namespace {

using namespace std::chrono_literals;

double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The two programs start by turns, and each round compares the two starts that it holds, so that whatever else the
/// machine does at the moment weighs on both. The median of the rounds counts.
void startToLoginScreen(benchmark::State& state) {
    // The bare window gets the renderer that the client chooses.
    chooseRenderer();
    if (QQuickWindow::sceneGraphBackend() == "software")
        qputenv("QT_QUICK_BACKEND", "software");

    std::vector<double> bareTimes;
    std::vector<double> clientTimes;
    std::vector<double> ratios;
    double megabytes = 0;
    for ([[maybe_unused]] auto round : state) {
        const auto bare = ChildProgram("bare-window").millisecondsUntil("drawn");
        ChildProgram client("vantorix", {"--size", "1024x768", "--query", "p2pVerbose=1&lang=en"});
        const auto drawn = client.millisecondsUntil("Screen drawn");
        if (!bare || !drawn)
            return state.SkipWithError("a window was never drawn");
        bareTimes.push_back(*bare);
        clientTimes.push_back(*drawn);
        ratios.push_back(*drawn / *bare);

        // The login screen goes on to load the lobby's assets, which count too.
        std::this_thread::sleep_for(1s);
        megabytes = std::max(megabytes, client.residentMegabytes());
    }
    report(state, "Start: bare Qt Quick window, median", median(bareTimes), "ms");
    report(state, "Start: login screen drawn, median", median(clientTimes), "ms");
    report(state, "Start: login screen against the bare window, median", median(ratios), "x", atMost(2));
    report(state, "Start: resident at the login screen", megabytes, "MB", atMost(70));
}
BENCHMARK(startToLoginScreen)->Iterations(15);

} // namespace
} // namespace vx
