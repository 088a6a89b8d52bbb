/*
 * Fills and recycles the rows of the friend list. Get takes a row from the pool, loadFrom puts a
 * friend into it, and Dispose strips the row and gives it back.
 */
#include "screens/social/UIFriendRowButton.h"

#include "client/widgets/LobbySingleton.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Pool.h"
#include "engine/net/LoaderOptions.h"

namespace vx {

namespace {

constexpr QSizeF TOUCH_AREA{412, 80};

} // namespace

UIFriendRowButton::UIFriendRowButton() : UIHolder(viewSettings("lobby_common/friend_row_button")) {}

std::shared_ptr<UIFriendRowButton> UIFriendRowButton::Get() {
    // Ties the pool to the lobby, so that the rows kept in it go when the lobby is torn down.
    LobbyTeardown::add(&Pool<UIFriendRowButton>::clear);
    return Pool<UIFriendRowButton>::take();
}

void UIFriendRowButton::Dispose(const std::shared_ptr<UIFriendRowButton>& row) {
    Pool<UIFriendRowButton>::give(row);
    // An empty profile clears the name, the tick and the picture.
    row->loadFrom({});
    // UIFriendsHolder connects a new listener at each use; an old one left here would toggle the
    // tick a second time and undo the first.
    row->clickTap.removeAll();
    row->removeFromParent();
}

void UIFriendRowButton::declareParts(PartBinder& parts) {
    parts.bind("avatar", avatar);
    parts.bind("label", label);
    parts.show<UIImage>("rewardBreakLine");
    parts.show<UIImage>("tickBg_up");
    parts.bind("tickChecked_up", tickChecked_up);
}

void UIFriendRowButton::built() {
    setHitArea(TOUCH_AREA.width(), TOUCH_AREA.height());
    setCursor(Cursor::Hand);
}

void UIFriendRowButton::loadFrom(const SocialProfile& newFriend) {
    profile_ = newFriend;
    setSelected(false);
    label->setText(profile_.name);
    // Removed first, because the new friend may have no remote picture to replace the old one.
    avatar->RemoveAvatar();
    // Any other address would name a file on the device.
    if (LoaderOptions(profile_.pictureUrl, ResponseType::Image).isRemote())
        avatar->RequestFBProfileImageByPictureURL(profile_.pictureUrl);
}

} // namespace vx
