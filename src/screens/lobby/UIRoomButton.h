#pragma once

#include "client/widgets/VxButton.h"
#include "engine/layout/UIImage.h"
#include "screens/lobby/LobbyId.h"

namespace vx {

/// The card of one room. It takes any height: the plate stretches and the emblem shrinks.
class UIRoomButton : public VxButton {
public:
    using VxButton::VxButton;

    const QString& roomId() const { return roomId_; }
    /// Also names the room.
    void setRoomId(const QString& id);

    bool isSelected() const { return highlight->visible(); }
    void setSelected(bool selected);

    /// For a lobby that has a game.
    virtual void showLobby(LobbyId lobbyId);
    double cardHeight() const { return highlight->height(); }
    /// The height that the layout gives the card.
    double fullHeight() const { return fullHeight_; }
    void setHeight(double height) override;

protected:
    void declareParts(PartBinder& parts) override;
    void built() override;
    /// Places the parts for the present height.
    virtual void arrange();

    Part<UISpriteClip> emblem;

private:
    Part<UISpriteClip> plate;
    Part<UIImage> rule;
    Part<UIImage> highlight;
    QString roomId_;
    double fullHeight_ = 0;
};

/// The tournament room's card, which an edition without Niuniu tournaments shows closed.
class UITourRoomButton : public UIRoomButton {
public:
    using UIRoomButton::UIRoomButton;

    void showLobby(LobbyId lobbyId) override;

private:
    void declareParts(PartBinder& parts) override;
    void arrange() override;

    Part<UILabel> comingSoon;
};

} // namespace vx
