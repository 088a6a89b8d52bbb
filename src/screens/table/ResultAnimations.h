#pragma once

#include "client/config/EmbeddedAssets.h"
#include "engine/base/Clock.h"
#include "engine/base/Pool.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

namespace vx {

/// Covers the stage with the player's result for a few seconds: a backdrop, a title and a burst of sparks. It takes no
/// touch.
class ResultAnimation : public Sprite {
public:
    /// Ends the animation without its callback, takes it off the display and keeps it for the next hand.
    static void Dispose(const std::shared_ptr<ResultAnimation>& animation);

    /// Starts from the beginning. The animation must have been added to its parent.
    void play(Callback<> onComplete = {});

protected:
    enum class Mood { Triumph, Defeat };

    struct Script {
        EmbeddedAssets::ResultArt art;
        Mood mood;
        Seconds titleAt;
        Seconds clipAt;
        Seconds clipLasts;
        bool clipFadesOutToo = false;
    };

    explicit ResultAnimation(const Script& script) : script(script) {}

private:
    void build() override;
    virtual void returnToPool() = 0;

    void coverStage();
    void showTitle();
    void runClip();
    void fadeOut();

    Script script;
    std::shared_ptr<Quad> darkLayer;
    std::shared_ptr<Image> background;
    std::shared_ptr<MovieClip> clip;
    std::shared_ptr<Image> title;
    Callback<> completed;
    Lifetime playing;
};

/// Gives each kind of result animation a pool of its own.
template <typename Animation>
class PooledResultAnimation : public ResultAnimation {
public:
    static std::shared_ptr<Animation> Get() { return Pool<Animation>::take(); }

protected:
    using ResultAnimation::ResultAnimation;

private:
    void returnToPool() override { Pool<Animation>::give(shared(static_cast<Animation*>(this))); }
};

class UIYouWinNormalAnimation : public PooledResultAnimation<UIYouWinNormalAnimation> {
public:
    UIYouWinNormalAnimation();
};

class UIYouWinNiuniuAnimation : public PooledResultAnimation<UIYouWinNiuniuAnimation> {
public:
    UIYouWinNiuniuAnimation();
};

class UIYouLoseAnimation : public PooledResultAnimation<UIYouLoseAnimation> {
public:
    UIYouLoseAnimation();
};

} // namespace vx
