#pragma once

#include "engine/base/Clock.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace vx {

/// A small box for developers that tells, once a second, how many frames were drawn, what the dearest of them cost and
/// how many managed objects exist.
class FrameStats final : public Sprite {
public:
    explicit FrameStats(Signal<Seconds>& frameDrawn) : frameDrawn(frameDrawn) {}

private:
    void build() override;
    void report();

    Signal<Seconds>& frameDrawn;
    std::shared_ptr<TextField> figures;
    int frames = 0;
    Seconds dearest{};
};

} // namespace vx
