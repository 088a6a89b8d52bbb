#pragma once

#include <QPointF>
#include <QTransform>

/// Matrices taken apart and put together, with angles in radians. A matrix is split as `Placement::fromMatrix` does.
namespace vx::LayoutUtils {

/// The scales along x and y, written into `point` when one is given.
QPointF getScalesFromMatrix(const QTransform& matrix, QPointF* point = nullptr);
double getRotationFromMatrix(const QTransform& matrix);
/// The skews along x and y.
QPointF getSkewFromMatrix(const QTransform& matrix);

/// Moves the pivot to the origin, then scales, skews, rotates and translates.
QTransform getTransformationMatrix(double x = 0, double y = 0, double scaleX = 0, double scaleY = 0,
                                   double rotation = 0, double pivotX = 0, double pivotY = 0, double skewX = 0,
                                   double skewY = 0);
/// The matrix followed by a skew.
QTransform skew(const QTransform& matrix, double skewX, double skewY);

} // namespace vx::LayoutUtils
