/*
 * Runs the lobby from the wait for the player to the tables of a selected room. showPlayer and
 * showRooms may come in either order, and each tries autoJoinRoomFirstTime, which selects the
 * first room once both are there. setSelectedRoom then redraws a kept table list or asks for a new
 * one, which showTableList stores and shows. A change of skin goes through applyLobby, which
 * passes it on to the bars, the list and the room cards. The cards' places depend on which of them
 * are visible and on whether tables are open, so applyLobby and focus stack them again.
 */
#include "screens/lobby/UILobbyScreen.h"

#include "client/config/Deployment.h"
#include "client/protocol/GameScreenData.h"
#include "client/session/Director.h"
#include "client/session/IGameScreen.h"
#include "client/widgets/LoadingAnimation.h"
#include "client/widgets/LobbySingleton.h"
#include "client/widgets/ViewSettings.h"
#include "engine/display/Quad.h"
#include "engine/display/Tween.h"
#include "engine/platform/DeviceInfo.h"
#include "screens/lobby/LobbyAlert.h"
#include "screens/lobby/UIAnnouncementNotice.h"
#include "screens/lobby/UIBottomPanelMenu.h"
#include "screens/lobby/UIRoomButton.h"
#include "screens/lobby/UITopPanelMenu.h"
#include "screens/lobby/handlers/LobbyHandlers.h"
#include "screens/lobby/list/UILobbyTableListHolder.h"
#include "screens/table/summary/UINotifyPanel.h"
#include "screens/table/summary/UISummaryForm.h"

namespace vx {

namespace {

constexpr double SPINNER_SCALE = 2;
constexpr double WAITING_DARKNESS = 0.2;
constexpr double FADED_ALPHA = 0.4;
constexpr Seconds FADE_OUT{0.3};
constexpr Seconds FADE_IN{0.4};
constexpr double LIST_BOTTOM_GAP = 2;
constexpr double START_NOTICE_GAP = 8;
constexpr double SUMMARY_BUTTON_GAP = 8;
/// Where the column is too short for the cards, they shrink alike and keep this much between them.
constexpr double LEAST_ROOM_GAP = 12;
constexpr double NOTICE_MARGIN = 10;
/// The news keeps its icon and a few words in sight beside the turn notices.
constexpr double LEAST_NEWS_WIDTH = 160;

// The frame style is cast straight to a LobbyId, so the two have to keep the same numbering.
LobbyId lobbyOf(const QString& gameCode) {
    return LobbyId(LobbyScreenData::getFrameStyle(gameCode));
}

int openTableCount() {
    return int(Director::instance().gameScreens().size());
}

enum class Gaps { AtTheEdgesToo, OnlyBetween };

/// Stacks the cards between the two edges with equal gaps.
void stackRooms(const std::vector<UIRoomButton*>& rooms, double top, double bottom, Gaps where) {
    if (rooms.empty())
        return;
    const double count = double(rooms.size());
    const bool gapsAtEdges = where == Gaps::AtTheEdgesToo;
    // A single card without gaps at the edges would give 0 gaps; the 1 keeps the division below
    // defined.
    const double gaps = std::max(1.0, gapsAtEdges ? count + 1 : count - 1);
    // From 0 to 500 with three cards and gaps only between them, a card may be (500 - 2 * 12) / 3,
    // about 158, high. Cards that measure 140 keep their height, the gap becomes (500 - 420) / 2 =
    // 40, and they stand at 0, 180 and 360.
    const double tallest = (bottom - top - gaps * LEAST_ROOM_GAP) / count;
    double cards = 0;
    for (UIRoomButton* room : rooms) {
        room->setHeight(std::min(room->fullHeight(), tallest));
        cards += room->cardHeight();
    }
    const double gap = (bottom - top - cards) / gaps;
    double y = gapsAtEdges ? top + gap : top;
    for (UIRoomButton* room : rooms) {
        room->setY(y);
        y += room->cardHeight() + gap;
    }
}

} // namespace

UILobbyScreen& UILobbyScreen::Obj() {
    return Runtime::get<UILobbyScreen>();
}

bool UILobbyScreen::IsShown() {
    // Uses find, as Obj would build a lobby just to answer the question. A lobby that has been
    // closed but not dropped has no parent and counts as not shown.
    const auto* lobby = Runtime::find<UILobbyScreen>();
    return lobby && lobby->parent();
}

void UILobbyScreen::DestroyInstance() {
    if (auto* lobby = Runtime::find<UILobbyScreen>()) {
        // Close comes before the drop, because it also closes the table screens and stops the
        // leader board poll.
        lobby->Close();
        Runtime::drop<UILobbyScreen>();
    }
    LobbyTeardown::run();
}

void UILobbyScreen::CloseAllScreens() {
    for (const auto& table : Director::instance().gameScreens())
        table->Close({.doNotSendServerAnything = true});
    Director::instance().clear();
}

UILobbyScreen::UILobbyScreen() : ShareScreenHandler(viewSettings("lobby_common/TMobileLobbyScreen")) {}

void UILobbyScreen::declareParts(PartBinder& parts) {
    parts.bind("lobbyBackground", lobbyBackground);
    parts.bind("summaryButton", summaryButton);
    parts.bind("cashGameButton", cashGameButton);
    parts.bind("tournamentButton", tournamentButton);
    parts.bind("freeTableButton", freeTableButton);
    parts.bind("holder", holder, *this);
    parts.bind("topPanel", topPanel);
    parts.bind("bottomPanel", bottomPanel);
    parts.bind("notice", notice);
}

void UILobbyScreen::built() {
    fitToStage();
    assignRooms();
    connectButtons();
    waitForPlayer();
    // The notice moves to the menu layer, so it does not leave the stage along with the lobby and
    // Close has to remove it by itself.
    Director::instance().MenuLayer().addChild(notice);
    notice->shownOrHidden.connect(lifetime(), [this] { makeRoomForStartNotice(); });
    applyLobby(lobbyOf(Deployment::Obj().lobbyGame));
    answerLobbyMessages(*this);
}

void UILobbyScreen::fitToStage() {
    lobbyBackground->strechFullScreenOpaque();
    bottomPanel->setY(DeviceInfo::StageHeight() - bottomPanel->barHeight());
    // Taken before makeRoomForStartNotice, which moves the list and needs this value to put it
    // back. The bottom bar has its place by now too, and the list's greatest height is measured
    // from it.
    listTop = holder->y();
    makeRoomForStartNotice();
}

void UILobbyScreen::makeRoomForStartNotice() {
    // The banner lies where the list begins, so the list begins below it while it shows.
    holder->setY(notice->visible() ? notice->bounds().bottom() + START_NOTICE_GAP : listTop);
    holder->setMaxHeight(bottomPanel->y() - holder->y() - LIST_BOTTOM_GAP);
}

void UILobbyScreen::connectButtons() {
    summaryButton->setText(Language::Obj().text("mytables", LetterCase::Upper));
    summaryButton->clickTap.connect(lifetime(), [] { UISummaryForm::Obj().Show(); });
    // The room id is read at the tap, not here, so ids that assignRooms sets later take effect
    // without connecting again.
    for (UIRoomButton* button : roomButtons())
        button->clickTap.connect(lifetime(), [this, button] { setSelectedRoom(button->roomId()); });
}

void UILobbyScreen::waitForPlayer() {
    const auto darkLayer = Helpers::createDarkLayerPalette();
    darkLayer->setAlpha(WAITING_DARKNESS);
    darkLayer->setTouchable(false);
    addChild(darkLayer);

    const auto spinner = LoadingAnimation::Get();
    spinner->setScale(SPINNER_SCALE);
    spinner->setPosition(topPanel->userInfo->avatarLobby->boundsIn(*this).center());
    addChild(spinner);

    // Ending waitingForPlayer is what removes both, and this happens in showPlayer as well as in
    // Close, should the player never arrive.
    waitingForPlayer.onEnd([darkLayer, spinner] {
        darkLayer->removeFromParent();
        LoadingAnimation::Dispose(spinner);
    });
}

void UILobbyScreen::focus() {
    // Tables may have been opened or closed since the last layout, and their number decides
    // whether the summary button takes the top of the column.
    refreshRoomButtonY();
    UINotifyPanel::Obj().refreshView();
    animateNewsIfVisible(true);
}

NoticeRoom UILobbyScreen::noticeRoom() const {
    const QRectF bar = topPanel->boundsIn(*this);
    const double start = topPanel->userInfo->shownBounds(*this).right() + NOTICE_MARGIN;
    const double end = DeviceInfo::StageWidth() - NOTICE_MARGIN;
    const UILobbyUserBalance& balance = *topPanel->userBalance;
    // The balances are reserved by the amounts in sight, not by the whole widget, and mapped into
    // this screen's coordinates like the lanes.
    NoticeRoom room{.reserved = {{&balance, balance.transformTo(*this).mapRect(balance.shownBounds())}}};
    if (!topPanel->news->visible()) {
        room.lanes = {{{start, bar.top(), end - start, bar.height()}, Qt::LeftEdge}};
        return room;
    }
    const double newsStart = topPanel->news->boundsIn(*this).left();
    const double afterNews = newsStart + LEAST_NEWS_WIDTH + NOTICE_MARGIN;
    // The first lane lies over the far part of the news, the second between the player and the
    // news. With the player's edge plus margin at 210, the news at 400 and the end at 990, the
    // first runs from 400 + 160 + 10 = 570 to 990 and the second from 210 to 390.
    room.lanes = {{{afterNews, bar.top(), end - afterNews, bar.height()}, Qt::RightEdge},
                  {{start, bar.top(), newsStart - NOTICE_MARGIN - start, bar.height()}, Qt::LeftEdge}};
    return room;
}

void UILobbyScreen::noticesLaidOut(const std::vector<QRectF>& places) {
    const double newsStart = topPanel->news->boundsIn(*this).left();
    // Finds the leftmost notice that begins to the right of the news' start. With the news at 400
    // and notices at 220, 700 and 600 it is 600; the one at 220 stands before the news and does
    // not narrow it.
    std::optional<double> first;
    for (const QRectF& place : places) {
        if (place.left() > newsStart)
            first = std::min(first.value_or(place.left()), place.left());
    }
    // The edge is passed on in the top panel's own coordinates. An empty value says that no notice
    // stands over the news.
    topPanel->makeWayForNotices(first ? std::optional(*first - topPanel->x()) : std::nullopt);
}

void UILobbyScreen::Close(CloseOptions /*options*/) {
    CloseAllScreens();
    waitingForPlayer.end();
    // Both flags return to their starting values, so that a lobby used again waits for the player
    // anew and then selects a first room.
    playerIsKnown = false;
    firstRoomIsDue = true;
    lobbyData.setRoomListData({});
    leaderBoardPoll.StartRequestOnlinePlayersTimer(false);
    holder->clearAll();
    notice->removeFromParent();
    exit();
    removeFromParent();
}

void UILobbyScreen::showLobby(LobbyId lobbyId) {
    fading.end();
    // currentLobbyId changes in applyLobby, not when a fade begins. Asking for the old skin during
    // the fade out therefore ends up here, with the alpha somewhere between 1 and 0.4, and it has
    // to be put back.
    if (lobbyId == currentLobbyId) {
        setAlpha(1);
        applyLobby(lobbyId);
        return;
    }
    // The skin changes at the faintest point: 0.3 seconds down to 0.4, applyLobby, then 0.4
    // seconds back up to 1.
    tween(fading, *this, FADE_OUT, Ease::ExpoIn).alpha(FADED_ALPHA).then([this, lobbyId] {
        applyLobby(lobbyId);
        tween(fading, *this, FADE_IN, Ease::ExpoOut).alpha(1);
    });
}

void UILobbyScreen::applyLobby(LobbyId lobbyId) {
    currentLobbyId = lobbyId;
    lobbyBackground->jumpToFrame(lobbyFrameOf(lobbyId));
    topPanel->showLobby(lobbyId);
    topPanel->showBalanceForRoom(SelectedRoom());
    bottomPanel->showLobby(lobbyId);

    const bool hasGame = lobbyId != LobbyId::None;
    holder->setVisible(hasGame);
    cashGameButton->setVisible(hasGame);
    freeTableButton->setVisible(hasGame);
    tournamentButton->setVisible(hasGame && Deployment::Obj().showTournamentRoom);
    if (hasGame) {
        holder->showLobby(lobbyId);
        for (UIRoomButton* button : roomButtons())
            button->showLobby(lobbyId);
        summaryButton->setX(cashGameButton->x());
    } else {
        holder->clearAll();
    }
    // Comes last, because the stacking counts the cards that are visible now and measures the bars
    // as they stand.
    refreshRoomButtonY();
}

void UILobbyScreen::chooseP2PGame(const QString& gameCode) {
    // A game code that maps to no skin leaves the present one showing, but the request to join is
    // sent all the same.
    if (const LobbyId lobbyId = lobbyOf(gameCode); lobbyId != LobbyId::None)
        showLobby(lobbyId);
    LobbyScreenData::sendJoinP2PGame(gameCode);
}

std::array<UIRoomButton*, 3> UILobbyScreen::roomButtons() const {
    return {cashGameButton.get(), tournamentButton.get(), freeTableButton.get()};
}

void UILobbyScreen::assignRooms() {
    cashGameButton->setRoomId(LobbyScreenData::ID_ROOM_NORMAL());
    tournamentButton->setRoomId(LobbyScreenData::ID_ROOM_TOURNAMENT());
    freeTableButton->setRoomId(LobbyScreenData::ID_ROOM_FREE());
}

void UILobbyScreen::refreshRoomButtonY() {
    // Set before the stacking, which divides the column differently when the button is there: the
    // cards then share the space below it, with gaps at both ends.
    summaryButton->setVisible(currentLobbyId != LobbyId::None && openTableCount() > 0);

    std::vector<UIRoomButton*> shown;
    std::ranges::copy_if(roomButtons(), std::back_inserter(shown), &UIRoomButton::visible);
    if (summaryButton->visible()) {
        summaryButton->setY(topPanel->y() + topPanel->barHeight() + SUMMARY_BUTTON_GAP);
        stackRooms(shown, summaryButton->bounds().bottom(), bottomPanel->y(), Gaps::AtTheEdgesToo);
    } else {
        // Beside the list, from its top to its bottom.
        stackRooms(shown, listTop, bottomPanel->y() - LIST_BOTTOM_GAP, Gaps::OnlyBetween);
    }
}

void UILobbyScreen::showPlayer() {
    waitingForPlayer.end();
    playerIsKnown = true;
    refreshBars();
    autoJoinRoomFirstTime();
}

void UILobbyScreen::showRooms(const RoomListData& rooms) {
    lobbyData.setRoomListData(rooms);
    lobbyData.lastTimeSendJoinRoomCategory = {};
    // The cards need their ids before the first room is selected, since setSelectedRoom marks the
    // card whose id matches.
    assignRooms();
    autoJoinRoomFirstTime();
}

void UILobbyScreen::refreshBars() {
    topPanel->refresh();
    topPanel->showBalanceForRoom(SelectedRoom());
    bottomPanel->refresh();
}

void UILobbyScreen::autoJoinRoomFirstTime() {
    if (!firstRoomIsDue || !playerIsKnown || !lobbyData.roomListData())
        return;
    // Cleared so that later room lists or player updates do not pull the player out of the room he
    // has chosen.
    firstRoomIsDue = false;
    const bool isGuest = UserData::player().InTrialMode();
    setSelectedRoom(isGuest ? LobbyScreenData::ID_ROOM_FREE() : LobbyScreenData::ID_ROOM_NORMAL());
}

QString UILobbyScreen::SelectedRoom() const {
    for (const UIRoomButton* button : roomButtons()) {
        if (button->isSelected())
            return button->roomId();
    }
    return LobbyScreenData::ID_ROOM_NORMAL();
}

void UILobbyScreen::setSelectedRoom(const QString& roomId) {
    const Milliseconds lastRequest = lobbyData.lastTimeSendJoinRoomCategory;
    // Worked out before the loop below, because SelectedRoom reads the cards' selection, which the
    // loop changes. A time of 0 means that no request is on record; showRooms sets it, so the next
    // selection after a new room list does ask the server.
    const bool justRequested = roomId == SelectedRoom() && lastRequest > 0ms &&
                               Clock::Obj().elapsed() - lastRequest < LobbyScreenData::DELAY_CLICK_REFRESH;
    for (UIRoomButton* button : roomButtons())
        button->setSelected(button->roomId() == roomId);

    // A second tap on the same card within the delay redraws the kept list. Another card, or a
    // later tap, sends a request.
    if (justRequested)
        holder->refreshFromListOut();
    else
        requestRoom(roomId);
    topPanel->showBalanceForRoom(roomId);
}

void UILobbyScreen::requestRoom(const QString& roomId) {
    // Noted before sending, as setSelectedRoom measures the delay from here.
    lobbyData.lastTimeSendJoinRoomCategory = Clock::Obj().elapsed();
    holder->clearAll();
    holder->showSpinner();
    LobbyScreenData::sendJoinRoomCategory(roomId);
}

void UILobbyScreen::showTableList(const TableListOutData& list) {
    // Stored under its own room even when the player has moved on, so a late answer neither gets
    // lost nor replaces the list on show.
    lobbyData.tableListOutsData.itemMap.insert_or_assign(list.roomCategoryId, list);
    if (list.roomCategoryId == SelectedRoom())
        holder->refreshFromListOut();
}

std::shared_ptr<IGameScreen> UILobbyScreen::loadGameScreenWithNewTable(RealTableData& table) {
    // Looked up before the limit is tested, so a table that is already open can be brought forward
    // even when no further one may be opened.
    if (auto open = GetExistingScreenByTableActorId(table.actorId)) {
        UISummaryForm::Obj().ChangeGameScreenByActorId(table.actorId);
        return open;
    }
    if (openTableCount() >= LobbyScreenData::MAX_OPEN_TABLES_ALLOW) {
        showLobbyAlert("maxtablesreach");
        return nullptr;
    }
    auto opened = GetGameScreenByTable(table);
    if (opened)
        opened->gameData().SendRequestObserve();
    return opened;
}

void UILobbyScreen::updateTourLobbyBut(const QString& tournamentActorId, bool isRegistered, bool isPendingRegister,
                                       bool isPendingUnregister) {
    RegisteredTourInfosData& registrations = UserData::player().registeredTourInfos;
    if (isRegistered)
        registrations.AddTourActorId(tournamentActorId);
    else
        registrations.RemoveTourActorId(tournamentActorId);
    // Sent after the record has changed, so a listener that looks there finds the new state. The
    // two pending flags are not recorded, only passed on.
    registrationStated(tournamentActorId, isRegistered, isPendingRegister, isPendingUnregister);
}

void UILobbyScreen::animateNewsIfVisible(bool animate) {
    topPanel->news->setAnimated(animate);
}

void UILobbyScreen::addBackgroundClickHandler(Lifetime& whileOpen, std::function<void()> action) {
    // The tap that opens a form ends after the form has come here, and must not close it again.
    touched.connect(whileOpen, [action = std::move(action), began = false](const Touch& touch) mutable {
        // The action needs a Began seen here and then an Ended. The exchange clears the flag at
        // each Ended, cancelled or not, so an Ended without a new Began does nothing.
        if (touch.phase == TouchPhase::Began)
            began = true;
        else if (touch.phase == TouchPhase::Ended && std::exchange(began, false) && !touch.cancelled)
            action();
    });
}

} // namespace vx
