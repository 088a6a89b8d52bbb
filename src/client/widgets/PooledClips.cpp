/*
 * Collects the frames for pooled clips, either from a named atlas or from a list of loose files.
 */
#include "client/widgets/PooledClips.h"

#include "client/config/Assets.h"

namespace vx {

Textures clipFrames(const QString& name) {
    const TextureAtlasPtr atlas = Assets::Obj().getTextureAtlas(name);
    return atlas ? atlas->getTextures(name) : Textures();
}

Textures clipFrames(const EmbeddedAssets::LooseFrames& files) {
    Textures frames;
    for (const QString& path : files.paths()) {
        // A path without a texture is skipped, so later frames move up.
        if (TexturePtr frame = Assets::Obj().getTexture(path))
            frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace vx
