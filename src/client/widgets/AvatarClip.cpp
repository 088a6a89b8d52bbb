/*
 * Finds the picture for an avatar id and hands it to a `Reply`. `GetTexture` first asks
 * `textureAtHand`, which looks in the built-in list or among the bought pictures loaded earlier;
 * only if both fail does `loadBought` fetch the store's picture. Both collections live in one
 * `Avatars` object held by `Runtime`. The other functions build a picture address and put pixels
 * into an image.
 */
#include "client/widgets/AvatarClip.h"

#include "client/config/Assets.h"
#include "client/config/Deployment.h"
#include "client/model/ReferenceData.h"
#include "engine/base/Debug.h"
#include "engine/base/Runtime.h"
#include "engine/base/Text.h"
#include "engine/net/DataLoader.h"

namespace vx::AvatarClip {

namespace {

struct Avatars {
    Textures builtIn;
    QHash<int, TexturePtr> bought;
};

const Textures& builtInAvatars() {
    Textures& builtIn = Runtime::get<Avatars>().builtIn;
    // The atlas is asked for only while the list is empty, so a missing atlas is tried again on
    // the next call.
    if (const TextureAtlasPtr atlas = builtIn.empty() ? Assets::Obj().getTextureAtlas("avatars") : nullptr)
        builtIn = atlas->getTextures();
    return builtIn;
}

void loadBought(int avatarId, const QString& address, Lifetime& lifetime, Reply reply) {
    auto deliver = [avatarId, address, reply = std::move(reply)](const DataLoaderResponse& response) {
        if (response.image.isNull()) {
            if (Debug::DEBUG())
                Debug::log("Warning: Cannot load Item image :" + address);
            reply(avatarId, nullptr);
            return;
        }
        const TexturePtr texture = Texture::fromImage(response.image);
        // Stored before the reply, so that a reply asking for the same id finds it. A failed load
        // stores nothing.
        Runtime::get<Avatars>().bought.insert(avatarId, texture);
        reply(avatarId, texture);
    };
    DataLoader::load({address, ResponseType::Image}, lifetime, std::move(deliver));
}

TexturePtr textureAtHand(int avatarId) {
    // With 30 built-in avatars, ids 0 to 29 index the list and 30 is looked up among the bought
    // ones.
    if (avatarId >= 0 && avatarId < totalLocalAvatarCount())
        return builtInAvatars()[avatarId];
    return Runtime::get<Avatars>().bought.value(avatarId);
}

} // namespace

void GetTexture(int avatarId, Lifetime& lifetime, Reply reply) {
    if (!reply)
        return;
    const TexturePtr texture = textureAtHand(avatarId);
    // An empty address means there is nothing to load: the reply then gets the texture at hand, or
    // null.
    const QString address = texture || avatarId < 0 ? QString() : ReferenceData::Obj().getFppStoreImageUrl(avatarId);
    if (address.isEmpty())
        reply(avatarId, texture);
    else
        loadBought(avatarId, address, lifetime, std::move(reply));
}

int totalLocalAvatarCount() {
    return int(builtInAvatars().size());
}

QString profilePictureAddress(const QString& socialId, QSize size) {
    return "https://" + Deployment::Obj().facebookPictureHost + '/' + percentEncode(socialId) +
           "/picture?width=" + numberText(size.width()) + "&height=" + numberText(size.height());
}

std::shared_ptr<Image> SetupBitmap(std::shared_ptr<Image> bitmap, const QImage& pixels, DisplayObjectContainer* parent,
                                   BitmapFit fit) {
    if (!bitmap)
        bitmap = make<Image>();
    bitmap->setTexture(Texture::fromImage(pixels));
    if (!parent)
        return bitmap;
    // The parent is measured while the image is off it, so the image's own extent has no part in
    // the size.
    bitmap->removeFromParent();
    if (fit == BitmapFit::FillParent)
        bitmap->setSize(parent->localBounds().width(), parent->localBounds().height());
    parent->addChild(bitmap);
    return bitmap;
}

} // namespace vx::AvatarClip
