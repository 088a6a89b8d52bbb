#include "client/widgets/PooledClips.h"

#include "client/config/Assets.h"

namespace vx {

Textures clipFrames(const QString& name) {
    const TextureAtlasPtr atlas = Assets::Obj().getTextureAtlas(name);
    return atlas ? atlas->getTextures(name) : Textures();
}

} // namespace vx
