#include "client/config/AssetSet.h"

#include "client/config/EmbeddedAssets.h"
#include "engine/base/Debug.h"
#include "engine/base/Guard.h"
#include "engine/net/DataLoader.h"
#include "engine/net/Package.h"

namespace vx {
namespace {

void fetchFile(const QString& url, Lifetime& lifetime, AssetManager::Reply reply) {
    const Callback<std::optional<QByteArray>> answer(lifetime, std::move(reply));
    DataLoader::load({url, ResponseType::Binary}, lifetime, [answer](const DataLoaderResponse& response) {
        answer.callOnce(response.failed() ? std::nullopt : std::optional(response.bytes));
    });
}

} // namespace

AssetSet::AssetSet() : AssetManager(fetchFile) {
    failed.connect(lifetime, [](const QString& url, const QString& reason) {
        Debug::report("Cannot use " + url + ": " + reason);
    });
}

void AssetSet::enqueueAtlas(const QString& name, const QString& query) {
    enqueue(EmbeddedAssets::mainAssetPath + name + ".xml" + query);
    enqueue(EmbeddedAssets::mainAssetPath + name + ".png" + query);
}

TexturePtr AssetSet::findTexture(const QString& name) {
    if (unread.remove(name)) {
        const QString url = EmbeddedAssets::mainAssetPath + name;
        try {
            loose.insert(name, Texture::fromPng(Package::Obj().read(url), ART_SCALE));
        } catch (const Error& error) {
            failed(url, error.what());
        }
    }
    return loose.contains(name) ? loose.value(name) : getTexture(name);
}

void AssetSet::enqueueSound(const QString& name) {
    enqueue(EmbeddedAssets::soundAssetPath + name + ".mp3", name + "_mp3");
}

} // namespace vx
