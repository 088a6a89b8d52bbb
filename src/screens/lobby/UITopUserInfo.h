#pragma once

#include "client/widgets/UIAvatar.h"
#include "screens/lobby/LobbyId.h"

namespace vx {

class AlertForm;

/// The player's avatar and nickname in the top bar. It also announces a change of the VIP level.
class UITopUserInfo : public UISprite {
public:
    using UISprite::UISprite;

    Part<UIAvatarLobby> avatarLobby;

    void showLobby(LobbyId lobbyId);
    /// Shows the player's record here and at every open table. The panel is hidden until the first call.
    void refresh();
    /// From the avatar to the end of the nickname.
    QRectF shownBounds(const DisplayObject& space) const;

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    /// False when the level has not changed.
    bool announceLevelChange(const UserData& player);
    void announceDowngrade(const UserData& player);

    Part<UILabel> userNameLabel;
    std::weak_ptr<AlertForm> downgradeAlert;
};

} // namespace vx
