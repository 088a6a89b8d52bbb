#pragma once

#include "engine/display/AssetManager.h"

#include <QSet>

namespace vx {

/// Atlases, loose textures and sounds of the Package, queued by their names. A file that cannot be used is named on
/// stderr, and loading goes on without it.
class AssetSet : public AssetManager {
public:
    AssetSet();

    void enqueueAtlas(const QString& name, const QString& query = {});
    /// A loose texture is looked up by the same path. Its file is read only then, so that it costs nothing until shown.
    void enqueueTexture(const QString& path) { unread.insert(path); }
    /// A sound is looked up by its name followed by "_mp3".
    void enqueueSound(const QString& name);

    /// Null for a name that the set does not hold.
    TexturePtr findTexture(const QString& name);

private:
    QSet<QString> unread;
    QHash<QString, TexturePtr> loose;
    Lifetime lifetime;
};

} // namespace vx
