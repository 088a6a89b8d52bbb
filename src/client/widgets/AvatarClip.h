#pragma once

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"

/// Turns avatar ids into pictures. The first ids are the built-in avatars in the order of their names, which all
/// clients must agree on; higher ids are items of the points store.
namespace vx::AvatarClip {

using Reply = std::function<void(int avatarId, TexturePtr texture)>;

/// Answers within the call unless the picture has to be loaded. The texture is null for a negative id and for a picture
/// that cannot be had, which the next call tries again.
void GetTexture(int avatarId, Lifetime& lifetime, Reply reply);

int totalLocalAvatarCount();

/// The address of a player's picture at the social network.
QString profilePictureAddress(const QString& socialId, QSize size);

enum class BitmapFit { OwnSize, FillParent };

/// Shows pixels in the given image, or in a new one, and adds that to the parent if there is one.
std::shared_ptr<Image> SetupBitmap(std::shared_ptr<Image> bitmap, const QImage& pixels, DisplayObjectContainer* parent,
                                   BitmapFit fit = BitmapFit::FillParent);

} // namespace vx::AvatarClip
