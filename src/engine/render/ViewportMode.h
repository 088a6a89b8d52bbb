#pragma once

#include <QRect>

#include <optional>
#include <vector>

namespace vx {

/// How the design screen is fitted to the real one.
enum class ViewportMode {
    LETTERBOX,  ///< The design size, as large as fits, centred.
    NO_SCALE,   ///< The design size, pixel for pixel, centred.
    FULLSCREEN, ///< As large as the design size fits, with the stage extended to fill the screen.
    LEGACY,     ///< The screen's own size, pixel for pixel.
    MANUAL      ///< Whatever was there.
};

/// A stage's size in virtual pixels, and the rectangle of device pixels that shows it.
struct ScreenFit {
    QSize stageSize;
    QRect viewport;

    /// Device pixels to the virtual pixel. The stage covers the viewport although its size was cut to whole numbers.
    double contentScale() const;

    bool operator==(const ScreenFit&) const = default;
};

ScreenFit fitScreen(ViewportMode mode, QSize base, QSize screen, const ScreenFit& current);

/// The asset size that suits a viewport best, the larger of two that suit it equally; none when there are no sizes.
std::optional<double> nearestAssetSize(const std::vector<double>& sizes, double baseAssetSize, QSize base,
                                       QSize viewport);

} // namespace vx
