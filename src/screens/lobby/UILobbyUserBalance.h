#pragma once

#include "client/widgets/VxButton.h"
#include "screens/lobby/LobbyId.h"

namespace vx {

class UserData;

/// The player's money for the selected room, with the way to the cashier and a button that asks for fresh figures.
class UILobbyUserBalance : public UIHolder {
public:
    using UIHolder::UIHolder;

    void showLobby(LobbyId lobbyId);
    void Refresh(const UserData& user);
    /// The free room shows play money. Any other shows the cash, and the bonus wallet while there is something in it.
    void showRoom(const QString& roomId);

    /// What the amounts that show take up, in the box's own space.
    QRectF shownBounds() const;

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    Part<VxButton> cashLabel;
    Part<UILabel> playMoneyLabel;
    Part<UILabel> bonusWalletMoneyLabel;
    Part<UISpriteClip> refreshFace;
    Part<VxButton> refreshBalanceButton;
    bool hasBonus = false;
};

} // namespace vx
