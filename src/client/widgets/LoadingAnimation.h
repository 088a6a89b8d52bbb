#pragma once

#include "engine/layout/UIImage.h"

namespace vx {

/// The pooled spinner. It is drawn from the preloader's atlas, so it also shows before the main assets are loaded.
class LoadingAnimation : public UIImageClip {
    struct FromPool {};

public:
    /// The scale that suits a button; the picture stays sharp up to it.
    static constexpr double BUTTON_SCALE = 3;

    explicit LoadingAnimation(FromPool);

    /// A spinner that is playing, untouchable, at scale 1, and has its middle at (0, 0).
    static std::shared_ptr<LoadingAnimation> Get();
    /// Stops it, takes it off the display and keeps it for the next user. Null does nothing.
    static void Dispose(const std::shared_ptr<LoadingAnimation>& spinner);

    /// Shows a spinner in the middle of an object, on top of its siblings, until the lifetime ends.
    static void showOver(const DisplayObject& object, double scale, Lifetime& lifetime);
};

} // namespace vx
