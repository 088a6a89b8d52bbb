/*
 * Draws one filled rectangle that starts at its own origin.
 */
#include "engine/display/Quad.h"

#include <QPainter>

namespace vx {

Quad::Quad(double width, double height, Rgb color) : size(0, 0), color_(color) {
    resize(width, height);
}

void Quad::setColor(Rgb color) {
    if (std::exchange(color_, color) != color)
        markChanged(Change::Content);
}

void Quad::resize(double width, double height) {
    // The sum is non-finite if either side is NaN or infinite; the old size then stays. Negative
    // sides become 0.
    if (!std::isfinite(width + height))
        return;
    size = {std::max(0.0, width), std::max(0.0, height)};
    markChanged(Change::Content);
}

void Quad::paint(QPainter& painter) const {
    painter.fillRect(localBounds(), toQColor(color_));
}

} // namespace vx
