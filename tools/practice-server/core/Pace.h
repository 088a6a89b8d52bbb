#pragma once

#include "engine/base/Clock.h"

#include <algorithm>

namespace vx::practice {

/// The clock as the tables see it: every span of play is shortened by the server's speed.
class Pace {
public:
    Pace(Clock& clock, double speed) : clock(clock), speed(speed) {}

    Seconds scaled(Seconds span) const { return span / speed; }

    void after(Lifetime& lifetime, Seconds span, std::function<void()> action) const {
        clock.after(lifetime, scaled(span), std::move(action));
    }

    /// Whole seconds for a client's count-down. Rounding down keeps a player from answering too late.
    static int announced(Seconds span) { return std::max(1, static_cast<int>(span.count())); }

    Clock& clock;

private:
    double speed;
};

} // namespace vx::practice
