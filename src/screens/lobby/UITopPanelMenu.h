#pragma once

#include "client/widgets/Backgrounds.h"
#include "screens/lobby/LobbyId.h"
#include "screens/lobby/UILobbyNews.h"
#include "screens/lobby/UILobbyUserBalance.h"
#include "screens/lobby/UITopUserInfo.h"

namespace vx {

/// The lobby's top bar: the player on the left, the balances on the right, and the news in the room between them.
class UITopPanelMenu : public UIHolder {
public:
    using UIHolder::UIHolder;

    Part<UITopUserInfo> userInfo;
    Part<UILobbyNews> news;
    Part<UILobbyUserBalance> userBalance;

    void showLobby(LobbyId lobbyId);
    void refresh();
    void showBalanceForRoom(const QString& roomId);
    double barHeight() const { return bg->bounds().bottom(); }
    /// The news ends before that x, in the bar's space; none gives it all its room again.
    void makeWayForNotices(std::optional<double> noticesStart);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    void fitNews();

    Part<UIBackgroundClip2> bg;
    std::optional<double> noticesStart;
};

} // namespace vx
