#pragma once

#include "engine/base/Clock.h"
#include "engine/display/Ease.h"

#include <QPointF>

namespace vx {

class DisplayObject;

/// Describes a running tween and is its handle. Copies stand for the same tween, and dropping them stops nothing.
///
///     move = tween(lifetime(), *card, 0.2s, Ease::CircOut).position(home).scale(1).then([this] { landed(); });
///     move.kill();
///
/// A tween first moves in the next frame. It reads its start values when its delay is over, and then takes those
/// properties away from older tweens of the same target.
class Tween {
public:
    /// A handle of no tween.
    Tween() = default;

    // Where the target's properties end up.
    Tween x(double to) const;
    Tween y(double to) const;
    Tween position(QPointF to) const { return x(to.x()).y(to.y()); }
    Tween scaleX(double to) const;
    Tween scaleY(double to) const;
    Tween scale(double to) const { return scaleX(to).scaleY(to); }
    Tween rotation(double to) const;
    Tween alpha(double to) const;
    /// The current frame of a target that is a MovieClip.
    Tween frame(int to) const;

    /// Any other number. The functions are released with the tween.
    Tween property(std::function<double()> get, std::function<void(double)> set, double to) const;
    Tween value(double from, double to, std::function<void(double)> set) const;

    Tween delay(Seconds delay) const;
    /// Runs when the delay is over, before the start values are read.
    Tween onStart(std::function<void()> action) const;
    /// Runs when the end values have been set. By then the tween is no longer active.
    Tween then(std::function<void()> action) const;

    bool isActive() const;
    /// Stops where it is, without calling back. Harmless for a tween that is over.
    void kill() const;

private:
    friend Tween tween(Lifetime& lifetime, Seconds duration, Ease ease);
    friend Tween tween(Lifetime& lifetime, DisplayObject& target, Seconds duration, Ease ease);
    friend void killTweensOf(const DisplayObject& target);

    class State;
    explicit Tween(std::weak_ptr<State> state) : state(std::move(state)) {}

    template <typename Edit>
    Tween edited(Edit edit) const;

    std::weak_ptr<State> state;
};

/// Starts a tween of a display object. It is killed when the given lifetime or the target's own ends.
Tween tween(Lifetime& lifetime, DisplayObject& target, Seconds duration, Ease ease = Ease::Linear);
/// Starts a tween without a target, for `property` and `value`.
Tween tween(Lifetime& lifetime, Seconds duration, Ease ease = Ease::Linear);

/// Kills every tween of an object, without their callbacks.
void killTweensOf(const DisplayObject& target);

} // namespace vx
