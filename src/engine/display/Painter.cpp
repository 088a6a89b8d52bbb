#include "engine/display/Painter.h"

#include "engine/display/Stage.h"

#include <QPainter>

#include <cmath>

namespace vx {

namespace {

constexpr double MAXIMUM_SIDE = 4096;
constexpr auto SMOOTH = QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing;

QRectF drawnArea(const DisplayObject& object);

QRectF contentArea(const DisplayObject& object) {
    const auto* container = object.asContainer();
    if (!container)
        return object.paintBounds();
    QRectF area;
    for (const auto& child : container->children()) {
        if (child->isDrawn())
            area |= child->transformationMatrix().mapRect(drawnArea(*child));
    }
    return area;
}

/// Everything that an object may draw on, in its own space.
QRectF drawnArea(const DisplayObject& object) {
    QRectF area = contentArea(object);
    if (object.mask())
        area &= object.maskOutline().controlPointRect();
    if (object.filter() && !area.isEmpty()) {
        const double margin = filterMargin(*object.filter());
        area.adjust(-margin, -margin, margin, margin);
    }
    return area;
}

double densityOf(const QTransform& transform) {
    return std::max(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
}

QImage clearImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void paintChild(QPainter& painter, const DisplayObject& child);

void paintContent(QPainter& painter, const DisplayObject& object) {
    if (const auto clip = object.clipRect())
        painter.setClipRect(*clip, Qt::IntersectClip);
    object.paint(painter);
    if (const auto* container = object.asContainer()) {
        for (const auto& child : container->children())
            paintChild(painter, *child);
    }
}

/// A clip path has hard edges, so the outline is drawn smoothly on a picture of its own and multiplied in.
void cutToOutline(QImage& image, const QPainterPath& outline) {
    QImage coverage = clearImage(image.size());
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        // Merging the figures first keeps an edge that two of them share from counting twice.
        painter.fillPath(outline.simplified(), Qt::black);
    }
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, coverage);
}

/// Paints an object with its mask and filter on a picture of its own, which covers `pixels` of the transform's range.
QImage paintLayer(const DisplayObject& object, const QTransform& transform, QRect pixels) {
    const QTransform toLayer = transform * QTransform::fromTranslate(-pixels.x(), -pixels.y());
    QImage image = clearImage(pixels.size());
    {
        QPainter painter(&image);
        painter.setRenderHints(SMOOTH);
        painter.setTransform(toLayer);
        paintContent(painter, object);
    }
    if (object.mask() && !object.clipRect())
        cutToOutline(image, toLayer.map(object.maskOutline()));
    if (object.filter())
        applyFilter(*object.filter(), image, densityOf(transform));
    return image;
}

void paintAsLayer(QPainter& painter, const DisplayObject& object) {
    const QTransform transform = painter.transform();
    const double reach = object.filter() ? filterMargin(*object.filter()) * densityOf(transform) : 0;
    const double margin = std::min(reach, MAXIMUM_SIDE);
    const QRectF needed = QRectF(painter.viewport()).adjusted(-margin, -margin, margin, margin);
    const QRect pixels = (transform.mapRect(drawnArea(object)) & needed).toAlignedRect();
    if (pixels.isEmpty())
        return;
    painter.resetTransform();
    painter.drawImage(pixels.topLeft(), paintLayer(object, transform, pixels));
}

void paintChild(QPainter& painter, const DisplayObject& child) {
    if (!child.isDrawn() || !child.transformationMatrix().isInvertible())
        return;
    painter.save();
    painter.setTransform(child.transformationMatrix(), true);
    painter.setOpacity(painter.opacity() * child.alpha());
    // Qt blends letters differently onto opaque pixels, so they too get a layer, as they do in a window.
    if (child.drawMode() == DrawMode::Raster)
        paintAsLayer(painter, child);
    else
        paintContent(painter, child);
    painter.restore();
}

} // namespace

Raster rasterize(const DisplayObject& object, double density) {
    const QRectF area = drawnArea(object);
    if (area.isEmpty() || !(density > 0))
        return {};
    density = std::min(density, (MAXIMUM_SIDE - 2) / std::max(area.width(), area.height()));

    // The corner stays a real number, since an object may lie further out than an integer counts.
    const QPointF corner(std::floor(area.left() * density), std::floor(area.top() * density));
    const QPointF extent = area.bottomRight() * density - corner;
    if (!(extent.x() > 0 && extent.y() > 0 && extent.x() <= MAXIMUM_SIDE && extent.y() <= MAXIMUM_SIDE))
        return {};
    const QRect pixels = QRectF(QPointF(), extent).toAlignedRect();
    const QTransform transform(density, 0, 0, density, -corner.x(), -corner.y());
    return {paintLayer(object, transform, pixels), {corner / density, QSizeF(pixels.size()) / density}};
}

QImage snapshot(const Stage& stage, double density) {
    QImage image(stage.stageSize() * density, QImage::Format_RGB32);
    image.fill(toQColor(stage.color()));
    QPainter painter(&image);
    painter.setRenderHints(SMOOTH);
    painter.scale(density, density);
    paintChild(painter, stage);
    painter.end();
    return image;
}

} // namespace vx
