#pragma once

#include "engine/display/AssetManager.h"

namespace vx {

/// Atlases, loose textures and sounds of the Package, queued by their names. A file that cannot be used is named on
/// stderr, and loading goes on without it.
class AssetSet : public AssetManager {
public:
    AssetSet();

    void enqueueAtlas(const QString& name, const QString& query = {});
    /// A loose texture is looked up by the same path.
    void enqueueTexture(const QString& path);
    /// A sound is looked up by its name followed by "_mp3".
    void enqueueSound(const QString& name);

private:
    Lifetime lifetime;
};

} // namespace vx
