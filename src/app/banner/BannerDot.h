#pragma once

#include "engine/layout/UIImage.h"
#include "engine/layout/UISprite.h"

namespace vx {

/// Stands for one picture of the banner. While it is on, a ring around it fills as the picture's time passes.
class BannerDot : public UISpriteClip {
    UIInteractiveObjectSignalSet signalSet{*this};

public:
    BannerDot();

    Signal<UIInteractiveEvent>& clickTap = signalSet.clickTap;

    bool isOn() const { return currentFrame() == ON; }
    void setOn(bool on);

private:
    enum Frame { OFF, OVER, ON };

    void declareParts(PartBinder& parts) override;
    void built() override;

    Part<UIImageClip> anim;
    Lifetime filling;
};

} // namespace vx
