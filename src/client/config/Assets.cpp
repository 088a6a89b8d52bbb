#include "client/config/Assets.h"

#include "client/config/EmbeddedAssets.h"
#include "client/config/PreloaderAssets.h"
#include "engine/base/Runtime.h"
#include "engine/net/DataLoader.h"

namespace vx {

Assets& Assets::Obj() {
    return Runtime::get<Assets>();
}

void Assets::initialise(Lifetime& lifetime, std::function<void(double)> onProgress) {
    progress = 0;
    set = std::make_unique<AssetSet>();
    for (const QString& name : EmbeddedAssets::getAtlasNames())
        set->enqueueAtlas(name);
    for (const QString& path : EmbeddedAssets::getTextureNames())
        set->enqueueTexture(path);
    for (const QString& name : EmbeddedAssets::getSoundNames())
        set->enqueueSound(name);

    set->loadQueue(loading, [this, report = Callback<double>(lifetime, std::move(onProgress))](double fraction) {
        progress = fraction;
        report(fraction);
    });
}

TextureAtlasPtr Assets::getTextureAtlas(const QString& name) const {
    const TextureAtlasPtr atlas = set ? set->getTextureAtlas(name) : nullptr;
    return atlas ? atlas : PreloaderAssets::Obj().getTextureAtlas(name);
}

TexturePtr Assets::getTexture(const QString& name) const {
    const TexturePtr texture = set ? set->findTexture(name) : nullptr;
    return texture ? texture : PreloaderAssets::Obj().getTexture(name);
}

std::optional<QByteArray> Assets::getSound(const QString& name) const {
    const auto sound = set ? set->getSound(name) : std::nullopt;
    return sound ? sound : PreloaderAssets::Obj().getSound(name);
}

std::optional<QByteArray> Assets::getXML(const QString& name) const {
    return set ? set->getXml(name) : std::nullopt;
}

TexturePtr Assets::getTextureByUrl(const QString& url) {
    if (!texturesByUrl.contains(url)) {
        if (const QImage image = DataLoader::getBitmapByUrl(url); !image.isNull())
            texturesByUrl.insert(url, Texture::fromImage(image));
    }
    return texturesByUrl.value(url);
}

void Assets::dispose() {
    loading.end();
    set.reset();
}

} // namespace vx
