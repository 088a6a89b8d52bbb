#pragma once

#include <QTransform>

namespace vx {

/// Where an object stands in its parent, as the separate values that make up its matrix. Angles are in radians.
struct Placement {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double skewX = 0;
    double skewY = 0;
    double pivotX = 0;
    double pivotY = 0;

    /// Splits a matrix, with the pivot at the origin. Angles stay within a quarter turn; more shows as negative scales.
    static Placement fromMatrix(const QTransform& matrix);

    /// Moves the pivot to the origin, then scales, skews, rotates and translates.
    QTransform toMatrix() const;
};

} // namespace vx
