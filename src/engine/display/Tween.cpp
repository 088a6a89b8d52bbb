/*
 * Moves numbers towards their end values, one step per frame. The frame listener owns the running
 * state and Tween handles hold it weakly, so a call on a handle whose tween is over does nothing.
 * Describing a tween appends tracks, which has to happen before its delay ends: at that point the
 * start values are read, once, and running tweens of the same target give up the properties they
 * share with it. Tweens with a target are also kept in a list of weak pointers, through which they
 * are found by object.
 */
#include "engine/display/Tween.h"

#include "engine/base/Guard.h"
#include "engine/base/Runtime.h"
#include "engine/display/MovieClip.h"

#include <cmath>

namespace vx {

namespace {

/// The properties that two tweens of one target can compete for.
enum class Property { Other, X, Y, ScaleX, ScaleY, Rotation, Alpha, Frame };

// One number on its way. `from` stays 0 until the tween begins, and an overtaken track is not
// written again.
struct Track {
    Property property;
    std::function<double()> get;
    std::function<void(double)> set;
    double to;
    double from = 0;
    bool overtaken = false;
};

} // namespace

/// The running tween. Its frame listener owns it, so whatever cancels that listener also frees it.
class Tween::State {
public:
    State(DisplayObject* target, Seconds duration, Ease ease) : target(target), duration(duration), ease(ease) {}

    static std::shared_ptr<State> start(Lifetime& lifetime, DisplayObject* target, Seconds duration, Ease ease) {
        const auto state = std::make_shared<State>(target, duration, ease);
        state->frames =
            Clock::Obj().everyFrame(lifetime, [state](double seconds) { state->advance(Seconds(seconds)); });
        if (target) {
            // This callback has nothing to do; it is held only to tell whether the target still
            // lives.
            state->targetIsLive = Callback<>(target->lifetime(), [] {});
            std::erase_if(targeted(), [](const auto& each) { return each.expired(); });
            targeted().push_back(state);
        }
        return state;
    }

    // Returns strong pointers, so that a state outlives being killed while the caller walks the
    // list. A new object at the address of a dead one does not inherit its tweens, since those no
    // longer count as active.
    static std::vector<std::shared_ptr<State>> allOf(const DisplayObject& target) {
        std::vector<std::shared_ptr<State>> found;
        for (const auto& each : targeted()) {
            if (auto state = each.lock(); state && state->target == &target && state->isActive())
                found.push_back(std::move(state));
        }
        return found;
    }

    bool isActive() const { return frames.isActive() && (!target || targetIsLive); }
    void kill() { frames.cancel(); }

    void add(Track track) { tracks.push_back(std::move(track)); }

    void add(Property property, double (DisplayObject::*get)() const, void (DisplayObject::*set)(double), double to) {
        if (!target)
            throw Error("the tween has no target");
        add({property, std::bind_front(get, target), std::bind_front(set, target), to});
    }

    void addFrame(int to) {
        auto* clip = dynamic_cast<MovieClip*>(target);
        if (!clip)
            throw Error("the tween's target has no frames");
        // The cast drops the fraction: on the way from 0 to 3, a value of 2.7 still shows frame 2.
        add({Property::Frame, [clip] { return clip->currentFrame(); },
             [clip](double frame) { clip->setCurrentFrame(static_cast<int>(frame)); }, static_cast<double>(to)});
    }

    Seconds delay{0};
    std::function<void()> onStart;
    std::function<void()> onComplete;

private:
    struct Targeted {
        std::vector<std::weak_ptr<State>> states;
    };
    static std::vector<std::weak_ptr<State>>& targeted() { return Runtime::get<Targeted>().states; }

    void advance(Seconds step) {
        elapsed += step;
        if (!isActive())
            return kill();
        if (elapsed < delay)
            return;
        if (!std::exchange(started, true))
            begin();

        // A duration of zero finishes at once and never reaches the division. With a delay of 0.1
        // s and a duration of 0.2 s, 0.25 s elapsed gives 0.75 before easing. At the end progress
        // is exactly 1, so the tracks land on `to` however late the frame comes.
        const bool finished = !(elapsed - delay < duration);
        const double progress = finished ? 1 : eased(ease, (elapsed - delay) / duration);
        // Every setter may kill the tween or let go of what the next one writes to.
        for (std::size_t index = 0; index < tracks.size() && isActive(); ++index) {
            if (const Track& track = tracks[index]; !track.overtaken)
                track.set(std::lerp(track.from, track.to, progress));
        }
        if (finished && isActive()) {
            // Ends first, so that tweens started or killed by the callback do not find this one
            // among the target's active ones.
            kill();
            if (onComplete)
                onComplete();
        }
    }

    void begin() {
        if (onStart)
            onStart();
        // onStart may have killed the tween or destroyed the target, from which the getters would
        // then read.
        if (!isActive())
            return;
        for (Track& track : tracks)
            track.from = track.get();
        if (!target)
            return;
        for (const auto& other : allOf(*target)) {
            // A tween still in its delay is passed over and takes the properties when it starts
            // itself, so the last to start wins, not the last made.
            if (other.get() != this && other->started)
                other->yieldTo(tracks);
        }
    }

    // Overtaking is final, even when the newer tween is killed early. The older one runs on with
    // its other tracks and still completes. Tracks of custom functions all share `Other`, which
    // does not tell what they write, so they never compete.
    void yieldTo(const std::vector<Track>& newer) {
        for (Track& track : tracks) {
            const bool contested = std::ranges::find(newer, track.property, &Track::property) != newer.end();
            track.overtaken = track.overtaken || (contested && track.property != Property::Other);
        }
    }

    // Not owned, and to be followed only while `targetIsLive` holds. Null for a tween without a
    // target.
    DisplayObject* target;
    Callback<> targetIsLive;
    Connection frames;
    std::vector<Track> tracks;
    Seconds duration;
    Seconds elapsed{0};
    Ease ease;
    bool started = false;
};

// Runs the edit before returning, or not at all when the tween is over, which is why edits may
// capture by reference.
template <typename Edit>
Tween Tween::edited(Edit edit) const {
    if (const auto running = state.lock(); running && running->isActive())
        edit(*running);
    return *this;
}

Tween Tween::x(double to) const {
    return edited([=](State& it) { it.add(Property::X, &DisplayObject::x, &DisplayObject::setX, to); });
}

Tween Tween::y(double to) const {
    return edited([=](State& it) { it.add(Property::Y, &DisplayObject::y, &DisplayObject::setY, to); });
}

Tween Tween::scaleX(double to) const {
    return edited([=](State& it) { it.add(Property::ScaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX, to); });
}

Tween Tween::scaleY(double to) const {
    return edited([=](State& it) { it.add(Property::ScaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY, to); });
}

Tween Tween::rotation(double to) const {
    return edited(
        [=](State& it) { it.add(Property::Rotation, &DisplayObject::rotation, &DisplayObject::setRotation, to); });
}

Tween Tween::alpha(double to) const {
    return edited([=](State& it) { it.add(Property::Alpha, &DisplayObject::alpha, &DisplayObject::setAlpha, to); });
}

Tween Tween::frame(int to) const {
    return edited([=](State& it) { it.addFrame(to); });
}

Tween Tween::property(std::function<double()> get, std::function<void(double)> set, double to) const {
    return edited([&](State& it) { it.add({Property::Other, std::move(get), std::move(set), to}); });
}

Tween Tween::value(double from, double to, std::function<void(double)> set) const {
    // The constant getter fixes the start value now, whereas other tracks read theirs when the
    // delay is over.
    return property([from] { return from; }, std::move(set), to);
}

Tween Tween::delay(Seconds delay) const {
    // A negative delay counts as none.
    return edited([=](State& it) { it.delay = std::max(Seconds(0), delay); });
}

Tween Tween::onStart(std::function<void()> action) const {
    return edited([&](State& it) { it.onStart = std::move(action); });
}

Tween Tween::then(std::function<void()> action) const {
    return edited([&](State& it) { it.onComplete = std::move(action); });
}

bool Tween::isActive() const {
    const auto running = state.lock();
    return running && running->isActive();
}

void Tween::kill() const {
    if (const auto running = state.lock())
        running->kill();
}

Tween tween(Lifetime& lifetime, DisplayObject& target, Seconds duration, Ease ease) {
    return Tween(Tween::State::start(lifetime, &target, duration, ease));
}

Tween tween(Lifetime& lifetime, Seconds duration, Ease ease) {
    return Tween(Tween::State::start(lifetime, nullptr, duration, ease));
}

// Unlike overtaking, this also reaches tweens that are still waiting in their delay.
void killTweensOf(const DisplayObject& target) {
    for (const auto& state : Tween::State::allOf(target))
        state->kill();
}

} // namespace vx
