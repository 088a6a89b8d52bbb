/*
 * Passes the lobby's look and the player's figures to the parts of the top bar and shares out its
 * width. The balance box is pinned to the right edge once, when built. The news gets what is left,
 * so fitNews() runs again when the room's amounts or the start of the notices change.
 */
#include "screens/lobby/UITopPanelMenu.h"

#include "client/model/UserData.h"
#include "engine/platform/DeviceInfo.h"

namespace vx {

namespace {

constexpr double BALANCE_MARGIN = 22;
constexpr double NEWS_GAP = 16;

} // namespace

void UITopPanelMenu::declareParts(PartBinder& parts) {
    parts.bind("bg", bg);
    parts.bind("userInfo", userInfo);
    parts.bind("news", news);
    parts.bind("userBalance", userBalance);
}

void UITopPanelMenu::built() {
    Helpers::ScaleToStage(*bg, Stretch::Horizontal);
    userBalance->setX(DeviceInfo::StageWidth() - BALANCE_MARGIN - userBalance->shownBounds().right());
}

void UITopPanelMenu::showLobby(LobbyId lobbyId) {
    bg->jumpToFrame(lobbyFrameOf(lobbyId));
    userBalance->showLobby(lobbyId);
    userInfo->showLobby(lobbyId);
    news->showLobby(lobbyId);
}

void UITopPanelMenu::refresh() {
    userInfo->refresh();
    userBalance->Refresh(UserData::player());
}

void UITopPanelMenu::showBalanceForRoom(const QString& roomId) {
    userBalance->showRoom(roomId);
    fitNews();
}

void UITopPanelMenu::makeWayForNotices(std::optional<double> start) {
    // Stores the new start and compares the old one, so a repeated value costs no new layout.
    if (std::exchange(noticesStart, start) != start)
        fitNews();
}

void UITopPanelMenu::fitNews() {
    // On a stage of 1000 with the news at 200, the end is 800, which leaves equal margins.
    // Balances that start at 780 pull it to 764, and notices at 700 pull it to 684, for a width of
    // 484.
    const double centredEnd = DeviceInfo::StageWidth() - news->x();
    const double balanceStart = userBalance->x() + userBalance->shownBounds().left();
    double end = std::min(centredEnd, balanceStart - NEWS_GAP);
    if (noticesStart)
        end = std::min(end, *noticesStart - NEWS_GAP);
    news->setWidth(end - news->x());
}

} // namespace vx
