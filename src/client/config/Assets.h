#pragma once

#include "client/config/AssetSet.h"

namespace vx {

/// The main asset set, which holds what EmbeddedAssets lists. Every lookup falls back to the PreloaderAssets, and gives
/// null or nothing for a name that neither set holds. Layout files are loaded after it, by the session.
class Assets {
public:
    static Assets& Obj();

    /// Loads the set. The fractions rise to exactly 1, which comes once.
    void initialise(Lifetime& lifetime, std::function<void(double)> onProgress);
    double Progress() const { return progress; }

    TextureAtlasPtr getTextureAtlas(const QString& name) const;
    TexturePtr getTexture(const QString& name) const;
    std::optional<QByteArray> getSound(const QString& name) const;
    /// This one has no fallback.
    std::optional<QByteArray> getXML(const QString& name) const;

    /// The texture of an image that the DataLoader has loaded under that full address, made once.
    TexturePtr getTextureByUrl(const QString& url);

    /// Lets go of the set. `Progress` keeps its value.
    void dispose();

private:
    std::unique_ptr<AssetSet> set;
    QHash<QString, TexturePtr> texturesByUrl;
    double progress = 0;
    Lifetime loading;
};

} // namespace vx
