/*
 * Keeps a list of fills, each a colour with one path, and paints them in the order in which they
 * were begun. Every new figure goes through `editPath` into the last fill, and the bounds, the hit
 * area and the outline are worked out from those same paths.
 */
#include "engine/display/Shape.h"

#include <QPainter>

namespace vx {

void Shape::beginFill(Rgb color, double alpha) {
    fills.push_back({toQColor(color, alpha), {}});
    // The path's default odd-even rule would leave a hole where two figures of one fill overlap.
    fills.back().path.setFillRule(Qt::WindingFill);
}

QPainterPath& Shape::editPath() {
    // A figure drawn before any `beginFill`, or right after `clear`, becomes white.
    if (fills.empty())
        beginFill(WHITE);
    markChanged(Change::Content);
    return fills.back().path;
}

void Shape::drawRectangle(double x, double y, double width, double height) {
    if (width > 0 && height > 0)
        editPath().addRect(x, y, width, height);
}

void Shape::drawCircle(double centerX, double centerY, double radius) {
    if (radius > 0)
        editPath().addEllipse({centerX, centerY}, radius, radius);
}

void Shape::clear() {
    fills.clear();
    markChanged(Change::Content);
}

QRectF Shape::localBounds() const {
    QRectF result;
    for (const Fill& fill : fills)
        result |= fill.path.controlPointRect();
    return result;
}

DisplayObject* Shape::hitTest(QPointF point) {
    return acceptsTouchAt(point) && outline().contains(point) ? this : nullptr;
}

void Shape::paint(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Fill& fill : fills)
        painter.fillPath(fill.path, fill.color);
    painter.restore();
}

QPainterPath Shape::outline() const {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const Fill& fill : fills)
        path.addPath(fill.path);
    return path;
}

} // namespace vx
