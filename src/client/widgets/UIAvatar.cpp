/*
 * Shows a picture that is fetched by avatar index or by address, with a spinner over it in the
 * meantime. Both requests run from startLoading to finishLoading and hang on the one loading
 * lifetime, as does the spinner. Ending that lifetime drops the request in flight, so a late reply
 * cannot replace a newer picture. Pooled buttons are emptied on Dispose.
 */
#include "client/widgets/UIAvatar.h"

#include "client/config/Assets.h"
#include "client/config/GameSetting.h"
#include "client/model/UserData.h"
#include "client/widgets/AvatarClip.h"
#include "client/widgets/Helpers.h"
#include "client/widgets/LoadingAnimation.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Pool.h"
#include "engine/net/DataLoader.h"

namespace vx {

namespace {

constexpr double SPINNER_SCALE = 1.5;
// Relative to the width, so the corners keep their look at other sizes: a picture 82 wide gets
// 15.5.
constexpr double CORNER_SHARE = 31.0 / 164;

} // namespace

UIAvatar::UIAvatar() : UIAvatar(viewSettings("lobby_common/TMobileAvatar")) {}

UIAvatar::UIAvatar(UISettings settings) : VxButton(std::move(settings)) {}

std::shared_ptr<UIAvatar> UIAvatar::Get() {
    return Pool<UIAvatar>::take();
}

void UIAvatar::Dispose(const std::shared_ptr<UIAvatar>& avatar) {
    if (!avatar)
        return;
    Pool<UIAvatar>::give(avatar);
    // Also ends a request still in flight, which could otherwise put its picture into the next
    // user's button.
    avatar->RemoveAvatar();
    avatar->setScale(1);
    avatar->clickTap.removeAll();
    avatar->setHasClickTapSound(true);
    avatar->removeFromParent();
}

void UIAvatar::declareParts(PartBinder& parts) {
    parts.bind("picHolder", picHolder);
    parts.bind("picSelected", picSelected);
}

void UIAvatar::built() {
    setScaleWhenDown(1);
    picSelected->setVisible(false);
    // Measured before the image is added, so it is the layout's size; pictures are later stretched
    // to it.
    pictureSize = picHolder->localBounds().size();
    image = picHolder->add<Image>();
}

// When neither source applies, the pending load is still ended, so that a picture asked for an
// earlier user does not turn up later.
void UIAvatar::Refresh(const UserData& user, bool preferFacebookPic) {
    const auto& login = GameSetting::Obj().authenticateData;
    if (user.avatarIndex >= 0 && !preferFacebookPic)
        ReplaceImage(user.avatarIndex);
    else if (login && login->kind() == LoginKind::Facebook)
        RequestFBProfileImageByPictureURL(AvatarClip::profilePictureAddress(user.membershipId, pictureSize.toSize()));
    else
        loading.end();
}

void UIAvatar::ReplaceImage(int avatarIndex) {
    startLoading();
    AvatarClip::GetTexture(avatarIndex, loading, [this](int avatarId, const TexturePtr& texture) {
        // Indexes below the local count are shown without a mask; the others have their corners
        // cut by one.
        finishLoading(texture, avatarId < AvatarClip::totalLocalAvatarCount() ? Corners::Round : Corners::Square);
    });
}

void UIAvatar::RequestFBProfileImageByPictureURL(const QString& pictureURL) {
    startLoading();
    DataLoader::load({pictureURL, ResponseType::Image}, loading, [this](const DataLoaderResponse& response) {
        // A failed reply is passed on as null, so that the spinner goes in this case too.
        finishLoading(response.failed() ? nullptr : Assets::Obj().getTextureByUrl(response.fullRequestUrl),
                      Corners::Square);
    });
}

void UIAvatar::RemoveAvatar() {
    loading.end();
    image->setTexture(nullptr);
    picSelected->setVisible(false);
}

void UIAvatar::startLoading() {
    // Drops the earlier request together with its spinner; the lifetime then serves the new pair.
    loading.end();
    LoadingAnimation::showOver(*picHolder, SPINNER_SCALE, loading);
}

void UIAvatar::finishLoading(const TexturePtr& texture, Corners corners) {
    // Stands before the null check, so a failure removes the spinner but keeps the old picture and
    // mask.
    loading.end();
    if (!texture)
        return;
    image->setTexture(texture);
    image->setSize(pictureSize.width(), pictureSize.height());
    // Round means that no mask is needed, and null clears the one a square picture left.
    picHolder->setMask(corners == Corners::Round ? nullptr
                                                 : Helpers::drawRoundRect(pictureSize.width() * CORNER_SHARE,
                                                                          pictureSize.width(), pictureSize.height()));
}

} // namespace vx
