/*
 * Gathers the number of drawn frames and their highest cost from a signal, and writes both into a
 * text over a dark box once a second.
 */
#include "engine/render/FrameStats.h"

#include "engine/display/Quad.h"

namespace vx {

void FrameStats::build() {
    constexpr double WIDTH = 104;
    constexpr double HEIGHT = 54;

    Sprite::build();
    setName("frameStats");
    setTouchable(false);
    add<Quad>(WIDTH, HEIGHT, BLACK)->setAlpha(0.7);
    figures = add<TextField>(WIDTH, HEIGHT, QString(), TextFormat{.size = 12, .color = WHITE});

    frameDrawn.connect(lifetime(), [this](Seconds cost) {
        ++frames;
        dearest = std::max(dearest, cost);
    });
    Clock::Obj().every(lifetime(), 1s, [this] { report(); });
    // Fills the box at once, not only after the first second.
    report();
}

void FrameStats::report() {
    // Taking the values resets them, so a report covers only the time since the last one; 0.0163 s
    // shows as 16.3 ms.
    const std::chrono::duration<double, std::milli> cost = std::exchange(dearest, {});
    figures->setText(QString("%1 fps\n%2 ms\n%3 objects")
                         .arg(std::exchange(frames, 0))
                         .arg(cost.count(), 0, 'f', 1)
                         .arg(Managed::liveCount()));
}

} // namespace vx
