/*
 * Finished downloads are kept by address, so asking for one again shows it at once, without a
 * spinner or a request. The spinner and the request share one lifetime, and ending it drops both.
 * A new load ends it first, so a late answer for an earlier address cannot replace the newer
 * picture.
 */
#include "screens/account/CachedPicture.h"

#include "client/widgets/LoadingAnimation.h"
#include "engine/base/Debug.h"
#include "engine/net/DataLoader.h"

namespace vx {

namespace {

constexpr double SPINNER_SCALE = 1.5;

} // namespace

void CachedPicture::built() {
    picture = add<Image>();
    picture->setName("picture");
    show(nullptr);
    lifetime().onEnd([this] { loading.end(); });
}

void CachedPicture::load(const QString& address) {
    loading.end();
    show(cache.value(address));
    if (cache.contains(address))
        return;

    LoadingAnimation::showOver(*picture, SPINNER_SCALE, loading);
    DataLoader::load({address, ResponseType::Image}, loading, [this, address](const DataLoaderResponse& response) {
        // A failure is not stored, so the next load of this address asks the network again.
        if (!response.image.isNull())
            show(cache[address] = Texture::fromImage(response.image));
        else if (Debug::DEBUG())
            Debug::log("Warning: Cannot load Item image :" + address);
        loading.end();
    });
}

void CachedPicture::show(const TexturePtr& texture) {
    picture->setTexture(texture ? texture : Texture::empty());
    picture->setSize(layoutSize().width(), layoutSize().height());
    picture->setVisible(texture != nullptr);
}

} // namespace vx
