#pragma once

#include "client/config/AssetSet.h"
#include "engine/layout/Layout.h"

#include <future>

namespace vx {

/// The small asset set that comes before all else: the atlas and the layout domain "preloader", which draw the loading
/// screen, the login screen and the dialogs, and the click sound. The views made from it belong to the host.
class PreloaderAssets {
public:
    static PreloaderAssets& Obj();

    /// `onComplete` runs once everything is loaded. When the layout file is unusable, stderr says so and it never runs.
    void initialise(Lifetime& lifetime, std::function<void()> onComplete);

    TextureAtlasPtr getTextureAtlas(const QString& name) const { return set.getTextureAtlas(name); }
    TexturePtr getTexture(const QString& name) const { return set.getTexture(name); }
    std::optional<QByteArray> getSound(const QString& name) const { return set.getSound(name); }

private:
    void loadLayout();
    void completeWhenReady();
    static void reportUnusableLayout(const QString& reason);

    AssetSet set;
    std::future<QHash<QString, LayoutPtr>> layout;
    bool isQueueLoaded = false;
    Callback<> onLoaded;
    Lifetime loading;
};

} // namespace vx
