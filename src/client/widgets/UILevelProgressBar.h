#pragma once

#include "engine/layout/UIImage.h"
#include "engine/layout/UISprite.h"

namespace vx {

class UserData;

/// How far the player is on the way to the next VIP level, and to keeping the present one. Each is from 0 to 1.
struct VipProgress {
    static VipProgress of(const UserData& player, double nextLevelPoints);

    double blue = 0;
    double red = 0;
};

/// The player's VIP progress as two bars in one track. Its layout is `lobby_common/TLevelProgressBar`, at any size.
class UILevelProgressBar : public UISprite {
public:
    using UISprite::UISprite;

    void Refresh();

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void fill(UIImage& bar, double share) const;

    Part<UIImage> innerBackground;
    Part<UIImage> levelMaskedBlueBar;
    Part<UIImage> levelMaskedRedBar;
};

} // namespace vx
