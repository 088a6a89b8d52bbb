/*
 * Plays a result as a timed sequence over the stage. The three subclasses supply only a script of
 * art, mood and times; play resets the animation and starts the backdrop, the title and the sparks
 * on their own delays. The end of the sparks starts the fade, and the end of the fade calls back.
 * Timers and tweens all hang on the playing lifetime, so ending it stops the whole sequence.
 */
#include "screens/table/ResultAnimations.h"

#include "client/config/Assets.h"
#include "client/config/Language.h"
#include "client/widgets/PooledClips.h"
#include "client/widgets/StagePlacement.h"
#include "engine/display/Tween.h"

namespace vx {

namespace {

constexpr double DARKNESS = 0.6;
constexpr Seconds FADE_IN = 0.5s;
constexpr Seconds FADE_OUT = 0.53s;
constexpr Seconds TITLE_ARRIVES = 0.3s;
constexpr Seconds TITLE_SETTLES = 0.17s;

} // namespace

UIYouWinNormalAnimation::UIYouWinNormalAnimation()
    : PooledResultAnimation(
          {.art = EmbeddedAssets::WIN, .mood = Mood::Triumph, .titleAt = 0.3s, .clipAt = 0.3s, .clipLasts = 1.5s}) {}

UIYouWinNiuniuAnimation::UIYouWinNiuniuAnimation()
    : PooledResultAnimation({.art = EmbeddedAssets::WIN_WITH_NIUNIU,
                             .mood = Mood::Triumph,
                             .titleAt = 0.2s,
                             .clipAt = 0.2s,
                             .clipLasts = 2.3s,
                             .clipFadesOutToo = true}) {}

UIYouLoseAnimation::UIYouLoseAnimation()
    : PooledResultAnimation(
          {.art = EmbeddedAssets::LOSS, .mood = Mood::Defeat, .titleAt = 0.3s, .clipAt = 0.5s, .clipLasts = 1.5s}) {}

void ResultAnimation::build() {
    Sprite::build();
    setName("resultAnimation");
    // It only tells the result: a tap goes through to the table, the summary or a turn notice of another table.
    setTouchable(false);
    darkLayer = Helpers::addFullDarkBackground(*this, DARKNESS);
    background = add<Image>(Assets::Obj().getTexture(script.art.pathOf(script.art.background)));
    clip = add<MovieClip>(clipFrames(script.art.sparks));
    clip->setName("sparks");
    clip->streamFrames();
    clip->alignPivot();
    title = add<Image>();
    title->setName("title");
}

void ResultAnimation::Dispose(const std::shared_ptr<ResultAnimation>& animation) {
    if (!animation)
        return;
    animation->returnToPool();
    animation->playing.end();
    animation->completed = {};
    // An animation waiting in the pool keeps no title texture; play sets it again, in the current
    // language.
    animation->title->setTexture(nullptr);
    animation->clip->stop();
    animation->removeFromParent();
}

// The callback comes at clipAt plus clipLasts plus FADE_OUT: for an ordinary win 0.3 + 1.5 + 0.53,
// or 2.33 seconds after the start. The title has no part in that sum.
void ResultAnimation::play(Callback<> onComplete) {
    playing.end();
    completed = std::move(onComplete);
    // A finished run leaves the alpha at 0, and a reused animation would stay unseen without this.
    setAlpha(1);
    coverStage();

    const char* lettering = Language::langId() == LangId::zh ? script.art.chineseTitle : script.art.title;
    const TexturePtr art = Assets::Obj().getTexture(script.art.pathOf(lettering));
    title->setTexture(art ? art->decodedAhead() : nullptr);
    title->alignPivot();
    title->setVisible(false);
    clip->stop();
    clip->setVisible(false);

    background->setAlpha(0);
    tween(playing, *background, FADE_IN, Ease::ExpoOut).alpha(1);
    Clock::Obj().after(playing, script.titleAt, [this] { showTitle(); });
    Clock::Obj().after(playing, script.clipAt, [this] { runClip(); });
}

void ResultAnimation::coverStage() {
    // Puts the origin on the corner of the stage wherever the parent stands: under an unscaled
    // parent at (120, 80) it becomes (-120, -80).
    setPosition(parent() ? parent()->globalToLocal({}) : QPointF());
    Helpers::ScaleToStage(*background, Stretch::FullScreen);
    title->setPosition(darkLayer->bounds().center());
    clip->setPosition(title->position());
}

void ResultAnimation::showTitle() {
    title->setVisible(true);
    const Tween arrival = tween(playing, *title, TITLE_ARRIVES);
    // A triumph springs from a tenth to full size and settles at 0.9. A defeat sinks from full
    // size to 0.8 while it becomes opaque.
    if (script.mood == Mood::Triumph) {
        title->setScale(0.1);
        arrival.scale(1).then([this] { tween(playing, *title, TITLE_SETTLES).scale(0.9); });
    } else {
        title->setScale(1);
        title->setAlpha(0.5);
        arrival.scale(0.8).alpha(1);
    }
}

void ResultAnimation::runClip() {
    clip->setVisible(true);
    // Frames count from 0, so a clip of 30 runs to frame 29. The tween stretches them over
    // clipLasts, whatever their number.
    tween(playing, *clip, script.clipLasts).frame(clip->numFrames() - 1).then([this] { fadeOut(); });
}

void ResultAnimation::fadeOut() {
    // Unless the script keeps them for the fade, the sparks vanish as it begins.
    clip->setVisible(script.clipFadesOutToo);
    tween(playing, *this, FADE_OUT).alpha(0).then([this] {
        clip->setVisible(false);
        // Empties completed before the call, so that the callback may start or dispose of this
        // animation without overwriting the function that is running.
        std::exchange(completed, {})();
    });
}

} // namespace vx
