#pragma once

#include "client/widgets/FormKeys.h"
#include "client/widgets/LobbySingleton.h"
#include "client/widgets/UIAvatar.h"
#include "client/widgets/UILevelProgressBar.h"
#include "client/widgets/UIPointDisplay.h"

namespace vx {

/// The player's name, avatar and VIP standing, in the lobby's corner. It keeps nothing itself, and a tap on the lobby
/// closes it.
class PlayerProfileForm : public UISprite, public LobbySingleton<PlayerProfileForm>, public FormKeys {
public:
    PlayerProfileForm();

    void show();
    void close();
    void refresh();
    /// Takes the player's points as a purchase in the store left them, so that the store and its rules go by them
    /// before the server's next record of the player. The profile itself does not show the points.
    static void updateFPPPoint(double balance);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    Part<UILabel> title;
    Part<VxButton> closeButton;
    Part<UIAvatarLobby> CurrentAvatar;
    Part<VxButton> noteIcon;
    Part<UILabel> nameTxt;
    Part<UIPointDisplay> vipButton;
    Part<UILabel> levelLabel;
    Part<UILabel> vipLabel;
    Part<UILevelProgressBar> levelProgressBar;
    Part<UILabel> levelNoteTxt;
    Lifetime whileOpen;
};

} // namespace vx
