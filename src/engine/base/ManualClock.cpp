#include "engine/base/ManualClock.h"

#include "engine/base/Guard.h"

namespace vx {

void ManualClock::advance(Seconds span) {
    const Ticks target = position + std::chrono::round<Ticks>(span);
    for (auto due = nextDue(); due && *due <= std::max(target, position); due = nextDue()) {
        position = std::max(position, *due);
        runDue();
    }
    position = std::max(position, target);
    collectGarbage();
}

} // namespace vx
