#pragma once

#include "engine/display/DisplayObject.h"

namespace vx {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Rgb color = WHITE);

    Rgb color() const { return color_; }
    void setColor(Rgb color);
    /// Changes the rectangle itself and leaves the scale alone.
    void resize(double width, double height);

    QRectF localBounds() const override { return {QPointF(), size}; }
    void paint(QPainter& painter) const override;

protected:
    DrawMode contentMode() const override { return DrawMode::Rectangle; }

private:
    QSizeF size;
    Rgb color_;
};

} // namespace vx
