/*
 * Turns a texture into patches, pairs of a page rectangle and a target rectangle, and paints them.
 * Without a grid one patch covers the texture's content. With a grid each axis is cut by `slice`
 * into up to three bands, `stored` drops what trimming removed, and the bands are crossed into
 * patches. Because the borders counteract the scale, the patches of a nine-slice depend on it and
 * a scale change counts as new content. `paint` tints a copy of the pixels if needed, then draws
 * patch by patch.
 */
#include "engine/display/Image.h"

#include <QPainter>

#include <cmath>

namespace vx {

namespace {

/// A stretch along one axis, in points: where it lies in the untrimmed texture, and where in the image.
struct Band {
    double from;
    double to;
    double targetFrom;
    double targetTo;

    Band limitedTo(double low, double high) const {
        // Needs a band that is not empty, or this divides by zero. The target is cut in
        // proportion: a band of 0 to 10 shown at 0 to 5 and limited to start at 4 has its target
        // start at 2.
        const double stretch = (targetTo - targetFrom) / (to - from);
        const double start = std::max(from, low);
        const double end = std::min(to, high);
        return {start, end, targetFrom + (start - from) * stretch, targetFrom + (end - from) * stretch};
    }
    // The negated form also counts a band with NaN in it as empty.
    bool isEmpty() const { return !(to > from && targetTo > targetFrom); }
};
using Bands = QVarLengthArray<Band, 3>;

/// Divides the borders by the scale, so that they come out at their own size. Borders that do not fit share the room.
Bands slice(double length, double middleFrom, double middleTo, double scale) {
    // A grid that reaches outside the texture is pulled back to its edges.
    middleFrom = std::clamp(middleFrom, 0.0, length);
    middleTo = std::clamp(middleTo, middleFrom, length);
    const double borders = middleFrom + (length - middleTo);
    // Without borders, or without a middle to stretch, the whole length is one band.
    if (borders == 0 || middleFrom == middleTo)
        return {{0, length, 0, length}};

    // For length 30, middle 10 to 20 and scale 2 the factor is 0.5, so the borders take 5 each and
    // show as 10. At scale 0.5 the room limits it to 1.5: the borders meet at 15 and the middle is
    // empty. The limit also holds at scale 0.
    const double factor = std::min(1 / std::abs(scale), length / borders);
    const double targetFrom = middleFrom * factor;
    const double targetTo = length - (length - middleTo) * factor;
    return {{0, middleFrom, 0, targetFrom},
            {middleFrom, middleTo, targetFrom, targetTo},
            {middleTo, length, targetTo, length}};
}

/// The parts of the bands that trimming has left pixels for.
Bands stored(const Bands& bands, double low, double high) {
    Bands result;
    for (const Band& band : bands) {
        // The first check must come before `limitedTo`, which divides by the band's length. The
        // second drops bands that lie wholly in the trimmed part.
        if (!band.isEmpty() && !band.limitedTo(low, high).isEmpty())
            result.push_back(band.limitedTo(low, high));
    }
    return result;
}

/// Draws a part of a picture. QPainter's own scaling skips pixels below half size, so that is averaged first.
void drawScaled(QPainter& painter, const QRectF& target, const QImage& image, const QRectF& source) {
    const QTransform& transform = painter.transform();
    // The lengths of the transformed unit vectors give the size in device pixels, even when the
    // painter is rotated.
    const QSizeF drawn(target.width() * std::hypot(transform.m11(), transform.m12()),
                       target.height() * std::hypot(transform.m21(), transform.m22()));
    if (2 * drawn.width() >= source.width() && 2 * drawn.height() >= source.height())
        return painter.drawImage(target, image, source);

    // Neither side grows beyond the source, and each keeps at least one pixel.
    const QSize reduced = drawn.boundedTo(source.size()).toSize().expandedTo({1, 1});
    // Only this part is averaged, so that its neighbours on the page do not bleed in.
    const QImage part = image.copy(source.toAlignedRect());
    painter.drawImage(target, part.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

/// Two patches that meet in the very middle of a pixel could otherwise both leave it out.
QRectF onWholePixels(const QRectF& rect, const QTransform& transform) {
    // Turned edges do not run along pixel borders, so there is nothing to snap them to.
    if (transform.isRotating())
        return rect;
    // Rounding errors may put a shared edge at 10.4999999 for one patch and 10.5000001 for the
    // other. After the nudge both round to 11.
    const QRectF pixels = transform.mapRect(rect).translated(1e-3, 1e-3);
    const QPointF first(std::round(pixels.left()), std::round(pixels.top()));
    const QPointF last(std::round(pixels.right()), std::round(pixels.bottom()));
    return transform.inverted().mapRect(QRectF(first, last));
}

} // namespace

Image::Image(TexturePtr texture) : texture_(std::move(texture)) {}

void Image::setTexture(TexturePtr texture) {
    if (texture == texture_)
        return;
    texture_ = std::move(texture);
    markChanged(Change::Content);
}

void Image::setColor(Rgb color) {
    // A change to or from white also switches `contentMode` between patches and raster.
    if (std::exchange(color_, color) != color)
        markChanged(Change::Content);
}

void Image::setScale9Grid(const std::optional<QRectF>& grid) {
    if (std::exchange(scale9Grid_, grid) != grid)
        markChanged(Change::Content);
}

void Image::scaleChanged() {
    if (scale9Grid_)
        markChanged(Change::Content);
}

QRectF Image::localBounds() const {
    return texture_ ? QRectF(QPointF(), texture_->size()) : QRectF();
}

Patches Image::patches() const {
    if (!texture_)
        return {};
    const QRectF content = texture_->contentRect();
    if (!scale9Grid_)
        return {{texture_->region(), content}};

    const QRectF& grid = *scale9Grid_;
    const Bands columns = slice(texture_->width(), grid.left(), grid.right(), scaleX());
    const Bands rows = slice(texture_->height(), grid.top(), grid.bottom(), scaleY());
    const auto toPage = [&](double x, double y) {
        // With content starting at (4, 4), scale 2 and a region at (100, 50), the point (14, 9)
        // lies at (120, 60) on the page.
        return texture_->region().topLeft() + (QPointF(x, y) - content.topLeft()) * texture_->scale();
    };

    Patches result;
    for (const Band& row : stored(rows, content.top(), content.bottom())) {
        for (const Band& column : stored(columns, content.left(), content.right())) {
            result.push_back({{toPage(column.from, row.from), toPage(column.to, row.to)},
                              {QPointF(column.targetFrom, row.targetFrom), QPointF(column.targetTo, row.targetTo)}});
        }
    }
    return result;
}

void Image::paint(QPainter& painter) const {
    if (!texture_)
        return;
    const TexturePage& page = *texture_->page();
    QImage pixels = page.image();
    QTransform toPixels = page.toImage();
    if (color_ != WHITE) {
        const QRect region = toPixels.mapRect(QRectF(texture_->region())).toAlignedRect();
        // The tint works on a copy of the region, so the page that other images may use keeps its
        // colours.
        pixels = pixels.copy(region).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        applyFilter(ColorMatrixFilter::tint(color_), pixels, texture_->scale() * toPixels.m11());
        // The copy starts at the region's corner, so source rectangles must shift by as much.
        toPixels *= QTransform::fromTranslate(-region.x(), -region.y());
    }
    for (const Patch& patch : patches()) {
        // A single patch has no seams and keeps its exact place.
        const QRectF target = scale9Grid_ ? onWholePixels(patch.target, painter.transform()) : patch.target;
        drawScaled(painter, target, pixels, toPixels.mapRect(patch.source));
    }
}

} // namespace vx
