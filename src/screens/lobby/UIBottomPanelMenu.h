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
    void declareParts(PartBinder& parts) override;
    void built() override;

    void setUp(VxButton& button, const QString& textKey, std::function<void()> action = {});
    /// In the order in which they stand.
    std::array<VxButton*, 7> buttons() const;

    Part<UIBackgroundClip2> bg;
    Part<VxButton> historyButton;
    Part<VxButton> chatBtn;
    Part<VxButton> promotionBtn;
    Part<VxButton> shareBtn;
    Part<VxButton> gameRule;
    Part<VxButton> fundTransferBtn;
    Part<VxButton> settingButton;
    /// The rules guide is the card game's, so the tile game's lobby does not offer it.
    LobbyId lobby = LobbyId::None;
};

} // namespace vx
