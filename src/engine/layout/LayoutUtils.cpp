/*
 * Splits and composes matrices by way of `Placement`, except in `skew`, which multiplies directly.
 */
#include "engine/layout/LayoutUtils.h"

#include "engine/display/Placement.h"

#include <cmath>

namespace vx::LayoutUtils {

QPointF getScalesFromMatrix(const QTransform& matrix, QPointF* point) {
    const Placement parts = Placement::fromMatrix(matrix);
    const QPointF scales(parts.scaleX, parts.scaleY);
    if (point)
        *point = scales;
    return scales;
}

double getRotationFromMatrix(const QTransform& matrix) {
    return Placement::fromMatrix(matrix).rotation;
}

QPointF getSkewFromMatrix(const QTransform& matrix) {
    const Placement parts = Placement::fromMatrix(matrix);
    return {parts.skewX, parts.skewY};
}

QTransform getTransformationMatrix(double x, double y, double scaleX, double scaleY, double rotation, double pivotX,
                                   double pivotY, double skewX, double skewY) {
    // The initializer follows the field order of `Placement`, where the skews stand before the
    // pivots, unlike in the parameters.
    return Placement{x, y, scaleX, scaleY, rotation, skewX, skewY, pivotX, pivotY}.toMatrix();
}

QTransform skew(const QTransform& matrix, double skewX, double skewY) {
    // Equal angles make a plain rotation. The skew acts last, so the translation of `matrix` is
    // skewed as well.
    return matrix * QTransform(std::cos(skewY), std::sin(skewY), -std::sin(skewX), std::cos(skewX), 0, 0);
}

} // namespace vx::LayoutUtils
