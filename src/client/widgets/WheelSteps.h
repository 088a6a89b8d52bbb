#pragma once

#include "engine/display/Input.h"

namespace vx {

/// Counts the wheel's way in whole steps, one for each notch of a usual wheel, for what moves by pages rather than by
/// rows. The wheel turned up and down and the one turned sideways count alike.
class WheelSteps {
public:
    /// What a notch of a usual wheel goes.
    static constexpr double ROWS_A_STEP = 3;

    /// The steps towards the end that the wheel has gone since the last call, or towards the start when negative. Rows
    /// of this length stand for a touchpad's distance.
    int take(const Wheel& wheel, double rowLength);

private:
    double rows = 0;
};

} // namespace vx
