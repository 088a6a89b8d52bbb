#pragma once

namespace vx {

enum class Ease { Linear, QuadOut, ExpoIn, ExpoOut, CircOut };

/// How far a movement has come when `time` (0 to 1) of its duration has passed. Exactly 0 and 1 at the ends.
double eased(Ease ease, double time);

} // namespace vx
