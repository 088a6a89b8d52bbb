/*
 * Shows a hand's niu value on one of three frames and, when announced, picks one of three
 * celebrations by that frame. The badge's own tweens and the sparks hang on one lifetime, and a
 * spark clip taken from its pool leaves a disposer in a list. Hiding ends the lifetime first and
 * then runs the disposers; showing starts by hiding, so a new hand never inherits the sparks of
 * the last.
 */
#include "screens/niuniu/NNNiuLabel.h"

#include "client/config/Language.h"
#include "client/config/SoundManager.h"
#include "screens/niuniu/SparkClips.h"

namespace vx {

namespace {

constexpr double SCALE_STEP = 0.4;
constexpr int BELOW = 0, ABOVE = 1;
constexpr Seconds GROWING = 0.2s, FRONT_DELAY = 0.84s, FRONT_SPARKLING = 1s;

} // namespace

void NNNiuLabel::show(const Hand& hand) {
    hide();
    const int niu = Card::getNiuValue(hand);
    jumpToFrame(niu == Card::NO_NIU ? FRAME_LOSE : niu == Card::NIUNIU ? FRAME_WIN_NIUNIU : FRAME_WIN_NORMAL);
    setText(Card::getNiuValueStr(hand, Language::Obj()));
    setScale(restingScale);
    setVisible(true);
}

Seconds NNNiuLabel::announce(const Hand& hand) {
    show(hand);
    SoundManager::Play(SoundManager::niuValueCall(Card::getNiuValue(hand)));
    if (currentFrame() == FRAME_LOSE)
        return sink();
    return currentFrame() == FRAME_WIN_NORMAL ? rise() : burst();
}

void NNNiuLabel::hide() {
    // Motion ends before the clips go back, or a tween could still drive a clip that its pool has
    // handed out again.
    animation.end();
    for (const auto& dispose : std::exchange(sparks, {}))
        dispose();
    setVisible(false);
}

Seconds NNNiuLabel::sink() {
    constexpr Seconds SINKING = 1.2s;
    setScale(restingScale + SCALE_STEP);
    tween(animation, *this, SINKING, Ease::ExpoOut).scale(restingScale);
    return SINKING;
}

Seconds NNNiuLabel::rise() {
    constexpr Seconds SPARKLING = 0.8s;
    setScale(restingScale - SCALE_STEP);
    tween(animation, *this, 0.5s, Ease::ExpoOut).scale(restingScale);
    spark<UIBullSparkClip>(ABOVE, SPARKLING, Afterwards::Stays);
    return SPARKLING;
}

Seconds NNNiuLabel::burst() {
    UITextField& text = *textField();
    // A pivot of 0 means that the text is not centred yet. Centring it once, at the middle of its
    // present bounds, keeps it in place and lets it shrink about its middle.
    if (text.pivotX() == 0) {
        const QPointF middle = text.bounds().center();
        text.alignPivot();
        text.setPosition(middle);
    }
    text.setScale(2.3);
    // Hangs on the label's own lifetime, so `hide` does not end it and the text still gets back to
    // scale 1.
    tween(lifetime(), text, 0.25s, Ease::ExpoOut).scale(1);

    tween(animation, *this, GROWING, Ease::ExpoOut).scale(restingScale + 0.1).then([this] {
        spark<UIBull2SparkBackClip>(BELOW, 1.3s, Afterwards::Goes);
        Clock::Obj().after(animation, FRONT_DELAY,
                           [this] { spark<UIBull2SparkFrontClip>(ABOVE, FRONT_SPARKLING, Afterwards::Stays); });
    });
    // 0.2 + 0.84 + 1 = 2.04 s. The back sparks start after the growing and last 1.3 s, so they are
    // over at 1.5 s and add nothing.
    return GROWING + FRONT_DELAY + FRONT_SPARKLING;
}

template <typename Clip>
void NNNiuLabel::spark(int layer, Seconds duration, Afterwards afterwards) {
    const auto clip = Clip::Get();
    clip->setTouchable(false);
    clip->setPosition(position());
    clip->setScale(restingScale);
    // With the label at index 3, BELOW inserts at 3 and pushes the label up to 4, while ABOVE
    // inserts at 4, just over it.
    parent()->addChildAt(clip, parent()->childIndex(*this) + layer);
    sparks.emplace_back([clip] { Clip::Dispose(clip); });
    const Tween sparkling = tween(animation, *clip, duration).frame(clip->numFrames() - 1);
    // The clip only leaves its parent here. Its disposer stays in the list, so the pool gets it
    // back in `hide`, once.
    if (afterwards == Afterwards::Goes)
        sparkling.then([spent = clip.get()] { spent->removeFromParent(); });
}

} // namespace vx
