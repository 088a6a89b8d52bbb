#pragma once

#include <QColor>

#include <algorithm>
#include <cstdint>

namespace vx {

/// A colour written as 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb BLACK = 0x000000;
inline constexpr Rgb WHITE = 0xFFFFFF;

inline QColor toQColor(Rgb rgb, double alpha = 1) {
    QColor color = QColor::fromRgb(rgb);
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

/// Multiplies each channel of a colour by a factor of its own.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;

    QColor applyTo(Rgb rgb) const {
        const auto scaled = [](int channel, double factor) {
            return static_cast<int>(std::clamp(channel * factor, 0.0, 255.0));
        };
        return {scaled(qRed(rgb), redMultiplier), scaled(qGreen(rgb), greenMultiplier),
                scaled(qBlue(rgb), blueMultiplier), scaled(255, alphaMultiplier)};
    }

    bool operator==(const ColorTransform&) const = default;
};

} // namespace vx
