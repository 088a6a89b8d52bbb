/*
 * Pairs a layout node with the texture atlas it is drawn from; without a given atlas,
 * "lobby_common/TPointDisplay" takes the atlas "lobby_common".
 */
#include "client/widgets/ViewSettings.h"

#include "client/config/Assets.h"

namespace vx {

UISettings viewSettings(const QString& path, const QString& atlas) {
    return {Layout::from(path), Assets::Obj().getTextureAtlas(atlas.isEmpty() ? path.section('/', 0, 0) : atlas)};
}

UISettings withAtlas(UISettings settings, const QString& atlas) {
    settings.textureSource = Assets::Obj().getTextureAtlas(atlas);
    return settings;
}

} // namespace vx
