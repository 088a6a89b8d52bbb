/*
 * Adds up wheel movement and hands it out in whole steps.
 */
#include "client/widgets/WheelSteps.h"

namespace vx {

namespace {

double eitherWay(QPointF amount) {
    return amount.y() != 0 ? amount.y() : amount.x();
}

} // namespace

int WheelSteps::take(const Wheel& wheel, double rowLength) {
    const double distance = rowLength > 0 ? eitherWay(wheel.distance) / rowLength : 0;
    rows -= wheel.distance.isNull() ? eitherWay(wheel.rows) : distance;
    // The cast cuts towards zero: 7 rows give 2 steps and leave 1, while -4 give -1 and leave -1.
    const int steps = int(rows / ROWS_A_STEP);
    rows -= steps * ROWS_A_STEP;
    return steps;
}

} // namespace vx
