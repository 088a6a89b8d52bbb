#pragma once

#include "client/config/Assets.h"
#include "engine/layout/UILabel.h"
#include "engine/layout/UISettings.h"

namespace vx {

/// A picture of the tile game's atlas; null in an edition that does not load it.
inline TexturePtr solvarraPicture(const QString& name) {
    return TextureSource(Assets::Obj().getTextureAtlas("game_Solvarra")).texture(name);
}

/// Draws the labels, and every text within them, in the tile game's face. A style that keeps its font keeps it.
void useTileFace(std::initializer_list<DisplayObject*> views);

} // namespace vx
