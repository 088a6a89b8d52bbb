#pragma once

#include "engine/base/Clock.h"

namespace vx {

/// The seconds that the server gives for a decision, made fit for a timer: nonsense is no time, and none is endless.
inline Seconds timeLimitOf(double seconds) {
    return seconds > 0 ? std::min<Seconds>(Seconds(seconds), 24h) : Seconds::zero();
}

} // namespace vx
