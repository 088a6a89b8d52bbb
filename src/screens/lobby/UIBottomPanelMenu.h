#pragma once

#include "client/widgets/Backgrounds.h"
#include "client/widgets/VxButton.h"
#include "screens/lobby/LobbyId.h"

namespace vx {

/// The lobby's menu bar. The buttons that the edition offers to this player share its width.
class UIBottomPanelMenu : public UIHolder {
public:
    using UIHolder::UIHolder;

    void showLobby(LobbyId lobbyId);
    void refresh();

    /// Without the shadow, which reaches above the bar's origin.
    double barHeight() const { return bg->bounds().bottom(); }

private:
    /// Its frames are the lobbies' looks, so a finger on it must not change them.
    class MenuButton : public VxButton {
    public:
        using VxButton::VxButton;

    private:
        void mouseDownTouchBeganHandler() override {}
        void mouseUpTouchEndedHandler() override {}
    };

    void declareParts(PartBinder& parts) override;
    void built() override;

    void setUp(VxButton& button, const QString& textKey, std::function<void()> action = {});
    /// In the order in which they stand.
    std::array<MenuButton*, 7> buttons() const;

    Part<UIBackgroundClip2> bg;
    Part<MenuButton> historyButton;
    Part<MenuButton> chatBtn;
    Part<MenuButton> promotionBtn;
    Part<MenuButton> shareBtn;
    Part<MenuButton> gameRule;
    Part<MenuButton> fundTransferBtn;
    Part<MenuButton> settingButton;
    /// The rules guide is the card game's, so the tile game's lobby does not offer it.
    LobbyId lobby = LobbyId::None;
};

} // namespace vx
