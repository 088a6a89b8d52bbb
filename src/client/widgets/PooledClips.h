#pragma once

#include "client/config/EmbeddedAssets.h"
#include "engine/base/Pool.h"
#include "engine/display/MovieClip.h"

namespace vx {

/// The frames of the atlas of this name that also begin with it; none while the atlas is not loaded.
Textures clipFrames(const QString& name);
Textures clipFrames(const EmbeddedAssets::LooseFrames& files);

/// A frame clip that is shown and hidden too often to be made each time. Its owner places it and sets its frames.
template <typename Clip>
class PooledClip : public MovieClip {
public:
    static std::shared_ptr<Clip> Get() { return Pool<Clip>::take(); }

    /// Takes the clip off the display and keeps it for the next user. Null does nothing.
    static void Dispose(const std::shared_ptr<Clip>& clip) {
        if (!clip)
            return;
        Pool<Clip>::give(clip);
        clip->lifetime().end();
        if (Clip::REWINDS_IN_POOL)
            clip->stop();
        clip->removeFromParent();
    }

protected:
    explicit PooledClip(const QString& name) : MovieClip(clipFrames(name)) {}
    explicit PooledClip(const EmbeddedAssets::LooseFrames& files) : MovieClip(clipFrames(files)) { streamFrames(); }
};

/// The round gauge of how full a Niuniu table is.
class UIRoundTimerClip2 : public PooledClip<UIRoundTimerClip2> {
public:
    static constexpr bool REWINDS_IN_POOL = false;
    UIRoundTimerClip2() : PooledClip("roundTimer2") {}
};

/// The gauge of how full a Solvarra table is.
class UIRoundRectTimerClip3 : public PooledClip<UIRoundRectTimerClip3> {
public:
    static constexpr bool REWINDS_IN_POOL = true;
    UIRoundRectTimerClip3() : PooledClip("roundRectangleTimer3") {}
};

/// A puff of smoke, placed by its middle.
class UIPoofClip : public PooledClip<UIPoofClip> {
public:
    static constexpr bool REWINDS_IN_POOL = true;
    UIPoofClip() : PooledClip("poofClip") { alignPivot(); }
};

} // namespace vx
