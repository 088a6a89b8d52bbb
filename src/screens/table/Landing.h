#pragma once

#include "engine/display/Tween.h"

namespace vx {

/// The fall of a card or tile that has just been dealt to the player: it drops into the place where it rests and fades
/// in there. Until it has landed it takes no tap, so that a tap meant for the button that it replaces does not choose
/// it. It moves the picture by its pivot and its alpha only, which nothing else of a hand's pictures moves, so that the
/// picture's own moves neither stop it nor are stopped by it.
class Landing {
public:
    static constexpr Seconds FALL = 0.3s;
    /// Between the falls of neighbours in a hand dealt at once.
    static constexpr Seconds STAGGER = 0.05s;

    /// The picture is unseen until its fall begins.
    void start(DisplayObject& picture, Seconds delay = Seconds::zero());
    /// Puts the picture in its place at once.
    void stop(DisplayObject& picture);
    bool isOver() const { return !fall.isActive(); }

    /// Lets the pictures of a hand dealt at once fall one after the other, each by its `land(delay)`.
    template <typename Pictures>
    static void dealInTurn(const Pictures& pictures) {
        Seconds delay{};
        for (const auto& picture : pictures) {
            picture->land(delay);
            delay += STAGGER;
        }
    }

private:
    Lifetime falling;
    Tween fall;
};

} // namespace vx
