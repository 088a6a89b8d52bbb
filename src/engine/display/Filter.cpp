/*
 * Applies a filter to a picture in place, choosing the `apply` overload by the type that the
 * variant holds. A colour matrix rewrites each visible pixel by itself. A glow blurs the picture's
 * alpha into a coverage plane, colours that as a halo and paints it beneath the picture.
 * `filterMargin` gives both the room that the halo needs and the base for its blur radius.
 */
#include "engine/display/Filter.h"

#include <QPainter>

#include <cmath>
#include <span>
#include <vector>

namespace vx {

namespace {

/// Three box blurs in a row come close to a Gaussian one.
constexpr int BLUR_PASSES = 3;

// Rows of 32-bit pixels have no padding, so the picture can be read as one run. `bits()` first
// detaches it from other images that share its data.
std::span<QRgb> pixelsOf(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<std::size_t>(image.width()) * image.height()};
}

// Rounds to nearest and limits to 0 to 255 before the cast, so 127.5 gives 128 and 300 gives 255.
// NaN fails the comparison and gives 0.
int toChannel(double value) {
    return value > 0 ? static_cast<int>(std::min(value + 0.5, 255.0)) : 0;
}

void apply(const ColorMatrixFilter& filter, QImage& image, double /*density*/) {
    for (QRgb& pixel : pixelsOf(image)) {
        if (qAlpha(pixel) == 0)
            continue;
        // The matrix expects plain colours, so alpha is divided out first and multiplied in again
        // afterwards.
        const QRgb plain = qUnpremultiply(pixel);
        const auto channel = [&](std::size_t row) {
            const double* factor = &filter.matrix[row * 5];
            return toChannel(factor[0] * qRed(plain) + factor[1] * qGreen(plain) + factor[2] * qBlue(plain) +
                             factor[3] * qAlpha(plain) + factor[4]);
        };
        pixel = qPremultiply(qRgba(channel(0), channel(1), channel(2), channel(3)));
    }
}

/// Blurs the rows of a plane and gives them back as columns, so that a second call blurs the other way.
std::vector<float> blurAndTranspose(const std::vector<float>& plane, int width, int height, int radius) {
    std::vector<float> result(plane.size());
    const float weight = 1.0F / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const float* row = plane.data() + y * width;
        float sum = 0;
        // A running sum over 2 * radius + 1 pixels makes the cost independent of the radius.
        // Starting at -radius fills the window before the first result; pixels beyond the edges
        // count as 0. With radius 1, the row 0, 255, 0 becomes 85, 85, 85.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width)
                sum += row[x + radius];
            if (x - radius > 0)
                sum -= row[x - radius - 1];
            if (x >= 0)
                result[x * height + y] = sum * weight;
        }
    }
    return result;
}

void apply(const GlowFilter& filter, QImage& image, double density) {
    const std::span<QRgb> pixels = pixelsOf(image);
    std::vector<float> coverage(pixels.size());
    std::ranges::transform(pixels, coverage.begin(), [](QRgb pixel) { return static_cast<float>(qAlpha(pixel)); });

    // Rounding down keeps the passes together within the margin: a blur of 8 at density 2 gives
    // radius 5, which reaches 15 of 16 pixels.
    const int radius = static_cast<int>(filterMargin(filter) * density / BLUR_PASSES);
    for (int pass = 0; pass < BLUR_PASSES; ++pass) {
        coverage = blurAndTranspose(coverage, image.width(), image.height(), radius);
        // Width and height swap because the plane is transposed now; this call turns it back.
        coverage = blurAndTranspose(coverage, image.height(), image.width(), radius);
    }

    QImage halo(image.size(), QImage::Format_ARGB32_Premultiplied);
    std::ranges::transform(coverage, pixelsOf(halo).begin(), [&](float alpha) {
        return qPremultiply((filter.color & WHITE) | static_cast<QRgb>(toChannel(alpha * filter.strength)) << 24);
    });
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.drawImage(0, 0, halo);
}

} // namespace

ColorMatrixFilter ColorMatrixFilter::tint(Rgb color) {
    ColorMatrixFilter filter;
    // Places 0, 6 and 12 are the diagonal of rows of five. The alpha row stays as it is.
    filter.matrix[0] = qRed(color) / 255.0;
    filter.matrix[6] = qGreen(color) / 255.0;
    filter.matrix[12] = qBlue(color) / 255.0;
    return filter;
}

double filterMargin(const Filter& filter) {
    const auto* glow = std::get_if<GlowFilter>(&filter);
    // A negative blur counts as no margin, which also keeps the blur radius from going below 0.
    return glow ? std::max(0.0, glow->blur) : 0;
}

void applyFilter(const Filter& filter, QImage& image, double density) {
    if (!image.isNull())
        std::visit([&](const auto& kind) { apply(kind, image, density); }, filter);
}

} // namespace vx
