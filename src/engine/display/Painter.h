#pragma once

#include <QImage>
#include <QRectF>

namespace vx {

class DisplayObject;
class Stage;

/// A picture of an object, and the rectangle of the object's own space that it covers.
struct Raster {
    QImage image; ///< Premultiplied; null when the object draws nothing.
    QRectF rect;
};

/// Paints an object and all below it in its own space, with its mask and filter but without its own alpha and
/// visibility. `density` is pixels to the unit; the corners of the result lie on that pixel grid. A picture that would
/// be unreasonably large gets fewer pixels.
Raster rasterize(const DisplayObject& object, double density);

/// Paints the whole stage over its colour, as a window would show it.
QImage snapshot(const Stage& stage, double density = 1);

} // namespace vx
