/*
 * Splits a matrix into position, scales and angles, angles first because the scales are computed
 * from them, and builds one back so that the pivot lands on x and y.
 */
#include "engine/display/Placement.h"

#include <cmath>
#include <numbers>

namespace vx {

namespace {

constexpr double EIGHTH_TURN = std::numbers::pi / 4;
constexpr double SAME_ANGLE = 0.0001;

double angleOf(double opposite, double adjacent) {
    const double angle = std::atan(opposite / adjacent);
    return std::isnan(angle) ? 0 : angle;
}

double lengthOf(double opposite, double adjacent, double angle) {
    // Dividing by the larger of cosine and sine avoids a divisor near zero. A half turn has m11 =
    // -1 and angle 0, hence a scale of -1.
    return std::abs(angle) < EIGHTH_TURN ? adjacent / std::cos(angle) : opposite / std::sin(angle);
}

} // namespace

Placement Placement::fromMatrix(const QTransform& matrix) {
    Placement result{.x = matrix.dx(), .y = matrix.dy()};
    result.skewX = angleOf(-matrix.m21(), matrix.m22());
    result.skewY = angleOf(matrix.m12(), matrix.m11());
    result.scaleY = lengthOf(-matrix.m21(), matrix.m22(), result.skewX);
    result.scaleX = lengthOf(matrix.m12(), matrix.m11(), result.skewY);
    // toMatrix adds the rotation to both skews, so equal skews amount to a rotation.
    if (std::abs(result.skewX - result.skewY) < SAME_ANGLE) {
        result.rotation = result.skewX;
        result.skewX = result.skewY = 0;
    }
    return result;
}

QTransform Placement::toMatrix() const {
    // With x 100, pivotX 10 and scaleX 2 the offset is 80, so the pivot lands on 80 + 20 = 100.
    if (rotation == 0 && skewX == 0 && skewY == 0)
        return {scaleX, 0, 0, scaleY, x - pivotX * scaleX, y - pivotY * scaleY};

    const double a = scaleX * std::cos(rotation + skewY);
    const double b = scaleX * std::sin(rotation + skewY);
    const double c = -scaleY * std::sin(rotation + skewX);
    const double d = scaleY * std::cos(rotation + skewX);
    return {a, b, c, d, x - pivotX * a - pivotY * c, y - pivotX * b - pivotY * d};
}

} // namespace vx
