#pragma once

#include "engine/base/Clock.h"

namespace vx {

/// A clock that moves only when it is told to, for tests and benchmarks.
class ManualClock final : public Clock {
public:
    qint64 epochMs() const override { return epochAtStart + elapsed().count(); }

    /// Sets the date, as a user would: timers are not affected.
    void setNow(const QDateTime& time) { epochAtStart = time.toMSecsSinceEpoch() - elapsed().count(); }

    /// Moves on, running every timer and frame on the way at its own instant.
    void advance(Seconds span);
    void advanceFrames(int count = 1) { advance(count * FRAME); }

    /// Moves on while nothing runs, as when the device sleeps or a handler takes long.
    void stall(Seconds span) { position += std::chrono::round<Ticks>(span); }

private:
    Ticks ticks() const override { return position; }

    Ticks position{};
    qint64 epochAtStart = 1'767'268'800'000; // Noon UTC on 1 January 2026.
};

} // namespace vx
