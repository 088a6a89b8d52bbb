#pragma once

#include "client/config/Assets.h"
#include "engine/layout/UISettings.h"

namespace vx {

/// A picture of the tile game's atlas; null in an edition that does not load it.
inline TexturePtr solvarraPicture(const QString& name) {
    return TextureSource(Assets::Obj().getTextureAtlas("game_Solvarra")).texture(name);
}

} // namespace vx
