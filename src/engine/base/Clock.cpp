/*
 * Keeps timers sorted by due time and frame listeners in a list, and runs them when the derived
 * clock calls runDue. That clock learns from nextDue when to wake, and from scheduleChanged when
 * to ask again. A cancelled entry stays behind with a silent action until it is cleared out. Due
 * work is gathered before the first action runs, so actions may schedule and cancel as they like.
 */
#include "engine/base/Clock.h"

#include "engine/base/Guard.h"
#include "engine/base/Runtime.h"

namespace vx {

namespace {

constexpr Seconds LONGEST_DELAY = std::chrono::years(100);
constexpr std::size_t FEWEST_TO_SWEEP = 64;

/// Delays come from the server too, so they can be any number at all.
std::chrono::microseconds bounded(Seconds delay, Seconds shortest) {
    // A comparison with NaN is false, so NaN gets the shortest delay, and infinity gets 100 years,
    // which still fits the ticks. The 1 ms minimum of a repeating timer also keeps runTimers from
    // dividing by zero.
    return std::chrono::round<std::chrono::microseconds>(delay > shortest ? std::min(delay, LONGEST_DELAY) : shortest);
}

} // namespace

Clock& Clock::Obj() {
    return Runtime::get<Clock>();
}

Connection Clock::after(Lifetime& lifetime, Seconds delay, std::function<void()> action) {
    return schedule(ticks() + bounded(delay, 0s), {{lifetime, std::move(action)}, std::nullopt});
}

Connection Clock::every(Lifetime& lifetime, Seconds interval, std::function<void()> action) {
    const Ticks step = bounded(interval, 1ms);
    return schedule(ticks() + step, {{lifetime, std::move(action)}, step});
}

Connection Clock::everyFrame(Lifetime& lifetime, std::function<void(double)> listener) {
    return listen({{lifetime, std::move(listener)}, true});
}

Connection Clock::nextFrame(Lifetime& lifetime, std::function<void()> action) {
    return listen({{lifetime, std::move(action)}, false});
}

int Clock::pendingCount() const {
    return int(std::ranges::count_if(timers, [](const auto& entry) { return bool(entry.second.action); }) +
               std::ranges::count_if(frameListeners, [](const auto& listener) { return bool(listener.action); }));
}

Connection Clock::schedule(Ticks due, Timer timer) {
    // Long timers that are restarted all the time would otherwise pile up until their hour comes.
    if (timers.size() >= sweepAt) {
        std::erase_if(timers, [](const auto& entry) { return !entry.second.action; });
        // Waiting for twice the survivors keeps sweeps rare: with 100 live timers left, the next
        // one comes at 200.
        sweepAt = std::max(FEWEST_TO_SWEEP, 2 * timers.size());
    }
    // The connection has to be taken before the timer is moved away.
    Connection connection = timer.action.connection();
    timers.emplace(due, std::move(timer));
    scheduleChanged();
    return connection;
}

Connection Clock::listen(FrameListener listener) {
    // After a pause without listeners the beat starts afresh, or the first frame would report the
    // whole pause as its duration.
    if (frameListeners.empty() && frameDue <= ticks()) {
        lastFrame = ticks();
        frameDue = lastFrame + FRAME;
    }
    Connection connection = listener.action.connection();
    frameListeners.push_back(std::move(listener));
    scheduleChanged();
    return connection;
}

std::optional<Clock::Ticks> Clock::nextDue() {
    // Only the front decides the wake-up time, so cancelled timers further back can wait.
    while (!timers.empty() && !timers.begin()->second.action)
        timers.erase(timers.begin());
    std::erase_if(frameListeners, [](const FrameListener& listener) { return !listener.action; });

    if (timers.empty())
        return frameListeners.empty() ? std::nullopt : std::optional(frameDue);
    return frameListeners.empty() ? timers.begin()->first : std::min(timers.begin()->first, frameDue);
}

void Clock::runDue() {
    const Ticks now = ticks();
    runTimers(now);
    if (!frameListeners.empty() && frameDue <= now)
        runFrame(now);
}

void Clock::runTimers(Ticks now) {
    std::vector<Timer> due;
    while (!timers.empty() && timers.begin()->first <= now) {
        auto entry = timers.extract(timers.begin());
        // The copy shares its closure with the original, so an action can still cancel a timer
        // that is due in the same round.
        const Timer& timer = due.emplace_back(entry.mapped());
        // Due at 100 ms with a step of 10 and run at 135, a timer moves on by (35 / 10 + 1) * 10 =
        // 40 to 140. The new time lies after now, so the loop ends.
        if (timer.interval && timer.action) {
            // A repeating timer keeps its beat, and skips the beats that a stall made it miss.
            entry.key() += ((now - entry.key()) / *timer.interval + 1) * *timer.interval;
            timers.insert(std::move(entry));
        }
    }
    for (Timer& timer : due) {
        guarded([&] { timer.interval ? timer.action() : timer.action.callOnce(); });
    }
}

void Clock::runFrame(Ticks now) {
    const double seconds = Seconds(now - std::exchange(lastFrame, now)).count();
    frameDue += ((now - frameDue) / FRAME + 1) * FRAME;
    // Listeners may add others while they run, which would upset a loop over the list itself.
    const auto snapshot = frameListeners;
    for (const FrameListener& listener : snapshot)
        guarded([&] { listener.repeats ? listener.action(seconds) : listener.action.callOnce(seconds); });
}

} // namespace vx
