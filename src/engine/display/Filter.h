#pragma once

#include "engine/display/Color.h"

#include <QImage>

#include <array>
#include <variant>

namespace vx {

/// Recolours an object. Each row gives one channel (red, green, blue, alpha) as four factors and an offset of 0 to 255.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// Multiplies every pixel by a colour.
    static ColorMatrixFilter tint(Rgb color);

    bool operator==(const ColorMatrixFilter&) const = default;
};

/// Lays a soft halo of the object's outline behind it.
struct GlowFilter {
    Rgb color = WHITE;
    double strength = 1;
    double blur = 8; ///< How far the halo reaches, in the object's own units.

    bool operator==(const GlowFilter&) const = default;
};

using Filter = std::variant<ColorMatrixFilter, GlowFilter>;

/// How far a filter draws beyond the object.
double filterMargin(const Filter& filter);

/// Filters a premultiplied picture that has `density` pixels to the unit and already includes the margin.
void applyFilter(const Filter& filter, QImage& image, double density);

} // namespace vx
