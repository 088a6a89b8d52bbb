#pragma once

#include "engine/base/Signal.h"

#include <QDateTime>

#include <chrono>
#include <map>
#include <optional>

namespace vx {

using namespace std::chrono_literals;

using Milliseconds = std::chrono::milliseconds;
using Seconds = std::chrono::duration<double>;

/// The one source of time: the date, timers and the 60 Hz frame. Each timer and frame listener runs as an event of its
/// own. While nobody listens for frames there are none, and with no timer either the clock never wakes the program.
class Clock {
public:
    static constexpr std::chrono::microseconds FRAME{16'667};

    static Clock& Obj();
    virtual ~Clock() = default;

    /// The date and time in milliseconds since 1970-01-01 UTC. It jumps when the user sets the device's clock.
    virtual qint64 epochMs() const = 0;
    QDateTime now() const { return QDateTime::fromMSecsSinceEpoch(epochMs()); }

    /// The time since the clock was made. It never jumps.
    Milliseconds elapsed() const { return std::chrono::floor<Milliseconds>(ticks()); }

    /// A delay that is negative or not a number counts as none; even then the action runs as a later event.
    Connection after(Lifetime& lifetime, Seconds delay, std::function<void()> action);
    Connection every(Lifetime& lifetime, Seconds interval, std::function<void()> action);

    /// The listener is told the seconds since the frame before.
    Connection everyFrame(Lifetime& lifetime, std::function<void(double)> listener);
    Connection nextFrame(Lifetime& lifetime, std::function<void()> action);

    /// How many timers and frame listeners are waiting, for finding leaks.
    int pendingCount() const;

protected:
    using Ticks = std::chrono::microseconds;

    virtual Ticks ticks() const = 0;

    /// Called when `nextDue` may have become earlier.
    virtual void scheduleChanged() {}

    std::optional<Ticks> nextDue();

    /// Runs the timers that are due, then the frame if it is. What they schedule waits for the next call.
    void runDue();

private:
    struct Timer {
        Callback<> action;
        std::optional<Ticks> interval;
    };
    struct FrameListener {
        Callback<double> action;
        bool repeats;
    };

    Connection schedule(Ticks due, Timer timer);
    Connection listen(FrameListener listener);
    void runTimers(Ticks now);
    void runFrame(Ticks now);

    std::multimap<Ticks, Timer> timers;
    std::size_t sweepAt = 0;
    std::vector<FrameListener> frameListeners;
    Ticks lastFrame{};
    Ticks frameDue{};
};

} // namespace vx
