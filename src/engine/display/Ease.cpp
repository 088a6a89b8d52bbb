#include "engine/display/Ease.h"

#include <cmath>

namespace vx {

namespace {

/// The curve 2^(10(t - 1)), stretched a little so that it starts at exactly 0.
double exponential(double time) {
    return (std::exp2(10 * time) - 1) / 1023;
}

} // namespace

double eased(Ease ease, double time) {
    if (!(time > 0))
        return 0;
    if (time >= 1)
        return 1;
    const double left = 1 - time;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::QuadOut:
        return 1 - left * left;
    case Ease::ExpoIn:
        return exponential(time);
    case Ease::ExpoOut:
        return 1 - exponential(left);
    case Ease::CircOut:
        return std::sqrt(1 - left * left);
    }
    return time;
}

} // namespace vx
