#include "app/banner/BannerDot.h"

#include "client/widgets/ViewSettings.h"
#include "engine/display/Tween.h"

namespace vx {

namespace {

constexpr Seconds FILL_TIME = 7.5s;

} // namespace

BannerDot::BannerDot() : UISpriteClip(viewSettings("preloader/btnDot")) {}

void BannerDot::declareParts(PartBinder& parts) {
    parts.bind("anim", anim);
}

void BannerDot::built() {
    // A dot stands by its middle, so that the row of a numbered show, which is placed half a pitch to the right of a
    // named one, is centred.
    setPivotX(localBounds().center().x());
    setCursor(Cursor::Hand);
    setOn(false);
    hoverChanged.connect(lifetime(), [this](bool isOver) {
        if (!isOn())
            jumpToFrame(isOver ? OVER : OFF);
    });
}

void BannerDot::setOn(bool on) {
    filling.end();
    jumpToFrame(on ? ON : OFF);
    anim->setVisible(on);
    anim->jumpToFrame(0);
    if (on)
        tween(filling, *anim, FILL_TIME).frame(anim->totalFrames() - 1);
}

} // namespace vx
