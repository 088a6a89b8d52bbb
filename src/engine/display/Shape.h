#pragma once

#include "engine/display/DisplayObject.h"

namespace vx {

/// Filled rectangles and circles, mostly used as a mask. Only the filled area is hit.
class Shape : public DisplayObject {
public:
    Shape() = default;

    /// Sets the fill of what is drawn from now on. Figures of one fill merge without seams.
    void beginFill(Rgb color, double alpha = 1);
    void drawRectangle(double x, double y, double width, double height);
    void drawCircle(double centerX, double centerY, double radius);
    void clear();

    QRectF localBounds() const override;
    DisplayObject* hitTest(QPointF point) override;
    void paint(QPainter& painter) const override;
    QPainterPath outline() const override;

private:
    struct Fill {
        QColor color;
        QPainterPath path;
    };

    QPainterPath& editPath();

    std::vector<Fill> fills;
};

} // namespace vx
