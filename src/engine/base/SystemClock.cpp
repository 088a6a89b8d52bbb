/*
 * Runs the base clock's due work from one single-shot timer, armed anew whenever the next due
 * moment changes.
 */
#include "engine/base/SystemClock.h"

namespace vx {

SystemClock::SystemClock() {
    stopwatch.start();
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    alarm.callOnTimeout([this] {
        // Forgotten first, so that scheduleChanged arms the timer again even if the next due
        // moment is unchanged.
        alarmDue.reset();
        runDue();
        scheduleChanged();
    });
}

qint64 SystemClock::epochMs() const {
    return QDateTime::currentMSecsSinceEpoch();
}

Clock::Ticks SystemClock::ticks() const {
    return std::chrono::floor<Ticks>(std::chrono::nanoseconds(stopwatch.nsecsElapsed()));
}

void SystemClock::scheduleChanged() {
    const auto due = nextDue();
    if (due == std::exchange(alarmDue, due))
        return;
    // Rounded up so as not to fire early. A wait beyond 24 hours is split: the callback finds
    // nothing due and arms again.
    if (due)
        alarm.start(std::clamp<Milliseconds>(std::chrono::ceil<Milliseconds>(*due - ticks()), 0ms, 24h));
    else
        alarm.stop();
}

} // namespace vx
