/*
 * Works out, as plain arithmetic without state, how large the stage is, which part of the screen
 * shows it, and which asset size suits that viewport.
 */
#include "engine/render/ViewportMode.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

// A size larger than the screen gets a negative corner: 1000 wide on a screen of 800 starts at
// -100, so both sides are cropped alike.
QRect centredOn(QSize screen, QSize size) {
    return {QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2), size};
}

} // namespace

double ScreenFit::contentScale() const {
    return std::max(double(viewport.width()) / stageSize.width(), double(viewport.height()) / stageSize.height());
}

// QSize::scaled works in integers, so a quotient that is whole never comes out one too small.
ScreenFit fitScreen(ViewportMode mode, QSize base, QSize screen, const ScreenFit& current) {
    const QRect wholeScreen(QPoint(), screen);
    switch (mode) {
    case ViewportMode::FULLSCREEN:
        // This takes the screen's shape and covers the base: 800x600 on 1920x1080 gives a stage of
        // 1066x600.
        return {screen.scaled(base, Qt::KeepAspectRatioByExpanding), wholeScreen};
    case ViewportMode::LETTERBOX:
        // 800x600 on 1920x1080 becomes 1440x1080 at x = 240. The lower bound keeps a side from
        // rounding to nothing on a very narrow screen.
        return {base, centredOn(screen, base.scaled(screen, Qt::KeepAspectRatio).expandedTo({1, 1}))};
    case ViewportMode::NO_SCALE:
        return {base, centredOn(screen, base)};
    case ViewportMode::LEGACY:
        return {screen, wholeScreen};
    case ViewportMode::MANUAL:
        break;
    }
    return current;
}

std::optional<double> nearestAssetSize(const std::vector<double>& sizes, double baseAssetSize, QSize base,
                                       QSize viewport) {
    if (sizes.empty())
        return std::nullopt;
    const auto shortSide = [](QSize size) { return double(std::min(size.width(), size.height())); };
    const auto longSide = [](QSize size) { return double(std::max(size.width(), size.height())); };
    // Short sides are compared with short and long with long, so turning the screen does not
    // change the answer.
    const double screenScale = std::max(shortSide(viewport) / shortSide(base), longSide(viewport) / longSide(base));
    const double target = screenScale * baseAssetSize;
    // The negated size settles a tie: for a target of 1.5, sizes 1 and 2 are both 0.5 away, and -2
    // sorts before -1.
    return std::ranges::min(sizes, {}, [&](double size) { return std::pair(std::abs(size - target), -size); });
}

} // namespace vx
