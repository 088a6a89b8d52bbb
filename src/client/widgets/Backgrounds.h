#pragma once

#include "client/widgets/StagePlacement.h"
#include "engine/layout/UIImage.h"
#include "engine/layout/UILabel.h"

namespace vx {

/// The atlases "backgrounds", "backgrounds2" and "backgrounds3".
enum class BackgroundAtlas { First, Second, Third };

/// The same layout node, drawn from a background atlas and without skin parts.
UISettings backgroundSettings(const UISettings& settings, BackgroundAtlas atlas);

/// A skin part whose pictures are too large for the atlas of the view around it.
template <typename Base, BackgroundAtlas atlas>
class Background : public Base {
public:
    explicit Background(const UISettings& settings) : Base(backgroundSettings(settings, atlas)) {}

    /// Only for a picture without transparent places, which can then be drawn without blending.
    void setOpaque(bool opaque) { this->setBlendMode(opaque ? BlendMode::None : ownBlendMode); }

    void strechFullScreenOpaque(QPointF offset = {}, bool opaque = true) {
        Helpers::ScaleToStage(*this, Stretch::FullScreen);
        this->setPosition(offset);
        setOpaque(opaque);
    }

private:
    BlendMode ownBlendMode = this->blendMode();
};

using UIBackgroundImage = Background<UIImage, BackgroundAtlas::First>;
using UIBackgroundImage2 = Background<UIImage, BackgroundAtlas::Second>;
using UIBackgroundImage3 = Background<UIImage, BackgroundAtlas::Third>;
using UIBackgroundClip = Background<UISpriteClip, BackgroundAtlas::First>;
using UIBackgroundClip2 = Background<UISpriteClip, BackgroundAtlas::Second>;
using UIBackgroundSprite = Background<UISprite, BackgroundAtlas::First>;

class UIBackgroundLabel2 : public UILabel {
public:
    explicit UIBackgroundLabel2(const UISettings& settings)
        : UILabel(backgroundSettings(settings, BackgroundAtlas::Second)) {}
};

} // namespace vx
