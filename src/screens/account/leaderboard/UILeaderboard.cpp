/*
 * Shows one of two winner lists, chosen by tab, in a list that is built once and refilled by each
 * answer. Opening stops the lobby's poll and loads the daily list; closing drops the pending
 * request and starts the poll again. The spinner and the lobby's callback share the request
 * lifetime, so ending it clears both.
 */
#include "screens/account/leaderboard/UILeaderboard.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/widgets/LoadingAnimation.h"
#include "screens/account/LobbyPoll.h"

namespace vx {

namespace {

constexpr double LIST_WIDTH = 798;
constexpr double LIST_HEIGHT = 401;
constexpr double SPINNER_SCALE = 2;

} // namespace

void UILeaderboard::declareParts(PartBinder& parts) {
    FullScreenForm::declareParts(parts);
    parts.bind("dailyButton", dailyButton);
    parts.bind("allButton", allButton);
    parts.bind("reportBackground_body", reportBackground_body);
    parts.bind("recordHolder", recordHolder);
    showCaption(parts, "headerRank", "rank");
    showCaption(parts, "headerUsername", "username");
    showCaption(parts, "headerTotalAmount",
                GameSetting::Obj().CheckRunningWithNormalMode() ? "totalamount" : "totalamountvqd");
}

void UILeaderboard::built() {
    FullScreenForm::built();
    dailyButton->setText(Language::Obj().text("daily"));
    allButton->setText(Language::Obj().text("all"));
    dailyButton->clickTap.connect(lifetime(), [this] { openTab(DAILY); });
    allButton->clickTap.connect(lifetime(), [this] { openTab(ALL); });
    // The list needs its window and grid before the first answer can fill it, and the row width is
    // applied at each refill.
    recordHolder->Setup(LIST_WIDTH, LIST_HEIGHT, false);
    recordHolder->setRowWidth(0, LIST_WIDTH);
}

void UILeaderboard::Show() {
    runLobbyPoll(false);
    openTab(DAILY);
    showFullScreen();
}

void UILeaderboard::closed() {
    request.end();
    runLobbyPoll(true);
}

void UILeaderboard::openTab(const QString& type) {
    openType = type;
    dailyButton->setOpen(type == DAILY);
    allButton->setOpen(type == ALL);

    // This comes before the lobby is looked up, so the earlier tab's request is dropped even when
    // there is no lobby to ask.
    request.end();
    auto* const lobby = Runtime::find<ILobby>();
    if (!lobby)
        return;
    LoadingAnimation::showOver(*reportBackground_body, SPINNER_SCALE, request);
    lobby->requestLeaderBoardData(
        type, {request, [this](const LeaderBoardData* board) { onReceivedLeaderBoardData(board); }});
}

void UILeaderboard::onReceivedLeaderBoardData(const LeaderBoardData* board) {
    // A list for the other tab is ignored without ending the request, so the spinner stays until
    // the awaited list comes.
    if (board && board->type != openType)
        return;
    if (board)
        recordHolder->refresh(board->items);
    request.end();
}

} // namespace vx
