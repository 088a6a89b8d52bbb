#pragma once

#include "client/model/UserData.h"
#include "engine/layout/UISprite.h"

namespace vx {

/// The badge of a VIP level. Its layout node is `use: lobby_common/TPointDisplay`.
class UIPointDisplay : public UISpriteClip {
public:
    using UISpriteClip::UISpriteClip;

    /// A guest wears the lowest badge, and an unknown level none.
    void Refresh(const UserData& user = UserData::player());
};

} // namespace vx
