/*
 * Ties one table's data to its seats, roster, buy-in, options and log, and runs the screen from
 * binding to closing. Messages and taps come in through the connections that furnish makes; their
 * handlers change the shared GameScreenData and then refresh the buttons, options and turn notices
 * that depend on it. furnish has to run before Initialise, because seats(), roster() and buyIn()
 * read optionals that it fills. Initialise binds the screen to a table, and Close undoes the
 * binding and gives the screen back to its pool.
 */
#include "screens/table/TableScreen.h"

#include "client/config/Assets.h"
#include "client/config/Language.h"
#include "client/model/TournamentData.h"
#include "client/model/UserData.h"
#include "client/protocol/LobbyScreenData.h"
#include "client/protocol/SessionMessages.h"
#include "client/session/Director.h"
#include "client/session/IAccountFeatures.h"
#include "client/session/ILobby.h"
#include "engine/base/Runtime.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/RenderEngine.h"
#include "screens/table/summary/UINotifyPanel.h"
#include "screens/table/summary/UISummaryForm.h"

namespace vx {

namespace {

// The normal room is tested first; a category that is neither normal nor sit-and-go counts as a
// tournament.
QString gameTypeOf(const RealTableData& table) {
    if (LobbyScreenData::isRoomNormal(table))
        return "Cash";
    return table.roomCategoryId == LobbyScreenData::ID_ROOM_SITANDGO() ? "SitNGo" : "Tournament";
}

} // namespace

// The order matters: seats() reads the stored furniture, so that is filled before the roster and
// the buy-in are built on it, and the connect methods call roster() and buyIn(), whose value()
// throws while they are empty.
void TableScreen::furnish(Furniture parts, TableBuyIn::Rules buyInRules) {
    isGameScreen = true;
    furniture.emplace(std::move(parts));
    roster_.emplace(data, seats(), log);
    buyIn_.emplace(std::move(buyInRules), *this, data, seats(), options, dialogs);
    furniture->imBackButton.setText(Language::Obj().text("imback", LetterCase::Upper));
    status.changed.connect(lifetime(), [this] { UINotifyPanel::Obj().inAction(*this); });
    connectButtons();
    connectRoster();
    connectMessages();
}

void TableScreen::connectButtons() {
    // The forms become children of the director's top layer, not of this screen, so they do not
    // leave the stage with it; closeOwnForms has to take them off.
    const auto floatAbove = [](const std::shared_ptr<DisplayObject>& form) {
        Director::instance().TopLayer().addChild(form);
    };
    furniture->chatButton.clickTap.connect(lifetime(), [this, floatAbove] { floatAbove(furniture->messageForm); });
    furniture->optionButton.clickTap.connect(lifetime(), [this, floatAbove] { floatAbove(furniture->optionsForm); });
    furniture->summaryButton.clickTap.connect(lifetime(), [] { UISummaryForm::Obj().Show(); });
    furniture->imBackButton.clickTap.connect(lifetime(), [this] { RequestImBack(); });
    furniture->lastHandLabel.clickTap.connect(lifetime(), [this] { showLastHand(); });

    options.standUpAsked.connect(lifetime(), [this] { RequestToStandUp(); });
    options.quitAsked.connect(lifetime(), [this] { RequestToCloseGameScreen(); });
    seats().onClickSitDown.connect(lifetime(), [this](int seat) { clickSitDownHandler(seat); });
    seats().playerMayStandUp.connect(lifetime(), [this](bool may) { setStandUpButtonVisible(may); });

    touches.mouseDownTouchBegan.connect(lifetime(), [this] { closeOwnForms(); });
    removedFromStage.connect(lifetime(), [this] { closeOwnForms(); });
}

void TableScreen::connectRoster() {
    roster().playerSatDown.connect(lifetime(), [this] { setGameMode(GameScreenData::MODE_PLAY); });
    roster().playerStoodUp.connect(lifetime(), [this] { becomeObserver(); });
    roster().playerAwayChanged.connect(lifetime(), [this] { refreshOffers(); });
    roster().playerRebought.connect(lifetime(), [this] { buyIn().playerRebought(); });
    roster().playerDealtIn.connect(lifetime(), [this] { options.sitOutRefused(); });
    roster().playerSatOut.connect(lifetime(), [this] {
        options.set(TableOptions::Toggle::SitOutNextGame, false);
        buyIn().playerSatOut();
    });
}

void TableScreen::connectMessages() {
    forward(&TableRoster::handlePlayerJoinTable, roster());
    forward(&TableRoster::handlePlayerSitout, roster());
    forward(&TableRoster::handlePlayerBack, roster());
    forward(&TableRoster::handlePlayerRebuy, roster());
    forward(&TableRoster::handlePlayerConnectStatus, roster());
    forward(&TableRoster::handleTableChatOut, roster());
    forward(&TableRoster::handleReturnMoney, roster());
    forward(&TableRoster::handleTableWinnerByOthersFold, roster());
    forward(&TableBuyIn::handleBuyinRange, buyIn());
    onOwnTable<PlayerQuitData>(&TableScreen::handlePlayerQuit);
    // With false, sayGoodbye skips the observer's message. A player still in play mode at a table
    // outside a tournament would send his quit all the same.
    onOwnTable<PlayerQuitObserveData>(lifetime(), [this] { Close({.sendQuitObserveTable = false}); });
    // Opening a table to watch it binds the screen, and the server answers with an update: that is the binding's
    // snapshot, which knows the hand that the screen has missed.
    onOwnTable<TableUpdateData>(lifetime(), [this](const TableUpdateData& snapshot) {
        applySnapshot(snapshot,
                      std::exchange(awaitsSnapshot, false) ? SnapshotSource::Binding : SnapshotSource::Update);
    });
    onOwnTable<ErrorMessageData>(&TableScreen::handleErrorMessage);
    on<TournamentTableCloseData>(&TableScreen::handleTournamentTableClose);
}

void TableScreen::Initialise(RealTableData& table, const QString& uniqueViewName, const QString& title) {
    isBound = true;
    awaitsSnapshot = true;
    screenTitle = title;
    setName(uniqueViewName);
    RenderEngine::Obj().keepDecoded(settings().textureSource.atlas, keepingPictures);
    for (const QString& name : furniture.value().ownAtlases) {
        if (const TextureAtlasPtr atlas = Assets::Obj().getTextureAtlas(name))
            RenderEngine::Obj().keepDecoded(atlas, keepingPictures);
    }
    // The data must know its table before the calls that follow: the seats read its id and its
    // number of seats, and RefreshLastHandId dereferences data.table.
    data.initialise(table);
    data.gameStarted = false;
    seats().Initialise(data);
    enterObserveMode();
    RefreshLastHandId();
    tableBound();
}

void TableScreen::Close(CloseOptions closeOptions) {
    // The flag falls before anything else, so a Close that is reached again from one of the steps
    // below returns at once.
    if (!std::exchange(isBound, false))
        return;
    // Keeps the screen alive to the end of this method, even if the director or the pool lets go
    // of it on the way.
    const auto self = shared(this);
    dialogs.dismissAll();
    closeOwnForms();
    leaveSummaryPanel();
    tableClosing();
    // The farewell depends on the game mode, so it has to go out before becomeObserver sets that
    // to observing.
    if (!closeOptions.doNotSendServerAnything)
        sayGoodbye(closeOptions);

    // The seats are emptied while the data still knows the table, since releasing a seat needs the
    // table's id. becomeObserver comes after, so that its refresh finds no player's seat and hides
    // the button for coming back.
    seats().Close();
    becomeObserver();
    options.tableClosed();
    data.Cleanup();
    data.gameStarted = false;
    status.reset();
    log.ClearAll();
    Director::instance().remove(*this);
    keepingPictures.end();
    returnToPool();
}

// A player in play mode quits his seat, unless the table belongs to a tournament; everybody else,
// a seated tournament player included, only stops observing, and even that is left out when the
// options say so.
void TableScreen::sayGoodbye(CloseOptions closeOptions) {
    if (isPlayMode() && !data.IsTourTable())
        data.SendQuitTableConfig();
    else if (closeOptions.sendQuitObserveTable)
        data.SendQuitObserveTable();
}

void TableScreen::exit() {
    IGameScreen::exit();
    UserData::player().RemoveServerSeat(tableActorId());
}

void TableScreen::focus() {
    // Nothing has changed, but the signal makes UINotifyPanel look at this screen again.
    status.changed();
}

// The corner is the union of the visible buttons in this screen's coordinates, and stays empty at
// 0,0 when none shows. On a stage of 1000 by 700 with a corner that ends at 200 across and 50
// down, both side lanes start at 60 and are 630 tall, the right one at x 750 and the left one at x
// 10, while the top band runs from x 210 to 990.
NoticeRoom TableScreen::noticeRoom() const {
    constexpr double MARGIN = 10;
    constexpr double LANE_WIDTH = 240;
    constexpr double BAND_HEIGHT = 56;
    const Furniture& parts = furniture.value();
    QRectF corner;
    for (const VxButton* button : {&parts.chatButton, &parts.optionButton, &parts.summaryButton}) {
        if (button->visible())
            corner |= button->boundsIn(*this);
    }
    const double width = DeviceInfo::StageWidth();
    const double below = corner.bottom() + MARGIN;
    const double tall = DeviceInfo::StageHeight() - below - MARGIN;
    return {.lanes = {{{width - MARGIN - LANE_WIDTH, below, LANE_WIDTH, tall}, Qt::BottomEdge},
                      {{MARGIN, below, LANE_WIDTH, tall}, Qt::BottomEdge},
                      {{corner.right() + MARGIN, MARGIN / 2, width - corner.right() - 2 * MARGIN, BAND_HEIGHT},
                       Qt::LeftEdge}},
            .uncovered = uncoveredParts(),
            .reserved = reservedPlaces()};
}

void TableScreen::RefreshUser(bool isRefreshLevel) {
    if (TableSeat* seat = seats().playerSeat())
        isRefreshLevel ? seat->refreshVipBadge() : seat->refreshData();
    seats().refreshLevelBar();
}

void TableScreen::refreshTableData(RealTableData& table) {
    if (!isBound || !data.IsThisTable(table.actorId))
        return;
    // The table given here serves as the binding's snapshot, so the next TableUpdateData has to
    // count as a plain update.
    awaitsSnapshot = false;
    applySnapshot(table, SnapshotSource::Binding);
    buyIn().tableBoundAgain();
}

QString TableScreen::fullDisplayName() const {
    return data.table ? data.table->fullDisplayName() : QString();
}

void TableScreen::clickSitDownHandler(int seat) {
    if (!isBound)
        return;
    seats().hideSitDownSpinner();
    buyIn().offerToJoin(seat);
}

// Where the options offer no quitting, the player can only go to the lobby, and the table stays
// open behind it because nothing calls Close. Otherwise a winner of the running hand is held back,
// and anyone else is asked to confirm.
void TableScreen::RequestToCloseGameScreen() {
    if (!options.offersQuit()) {
        const auto showLobby = [] { Director::instance().SwapScreen(Runtime::get<ILobby>().screen()); };
        dialogs.ask({"cannotcloserunningtourtable", showLobby, "backtolobby"});
    } else if (playerWinsRunningHand()) {
        dialogs.alert("stoppotwinnerfromquit");
    } else {
        confirmLeaving();
    }
}

void TableScreen::confirmLeaving() {
    dialogs.ask({isPlayMode() ? "leavethetablewithgame" : "leavethetable", [this] { Close(); }});
}

void TableScreen::RequestToStandUp() {
    if (playerWinsRunningHand())
        dialogs.alert("stoppotwinnerfromstandup");
    else
        dialogs.ask({"wantstandup", [this] { SendRequestToStandUpNow(); }});
}

void TableScreen::SendRequestToStandUpNow() {
    // The seat may have gone while the question was open.
    if (!seats().playerSeat())
        return;
    // This only sends the request: the seat and the game mode stay as they are. The offers are
    // refreshed because offersImBack depends on sentQuitRequest.
    data.SendQuitTableConfig();
    refreshOffers();
}

bool TableScreen::playsRunningHand() const {
    return data.gameStarted && isPlayMode() && seats().playerIsPlaying();
}

bool TableScreen::holdsSeat() const {
    return isPlayMode() && seats().playerSeat();
}

// Does not check for a hand: a player in the middle of one who is not away also gets
// "waitfornewgame", so callers should ask playsRunningHand first.
QString TableScreen::standingWithoutHand() const {
    const TableSeat* seat = seats().playerSeat();
    if (!seat || !isPlayMode())
        return {};
    return Language::Obj().text(seat->seatData.IsAway() ? "sitout" : "waitfornewgame");
}

void TableScreen::leaveAsTheClientQuits() {
    if (!data.IsTourTable() && !playerWinsRunningHand())
        Close();
}

// The winner's marks count only while gameStarted holds, so marks that outlast the hand do not
// keep the player at the table.
bool TableScreen::playerWinsRunningHand() const {
    const TableSeat* seat = seats().playerSeat();
    return seat && data.gameStarted && (seat->seatData.IsWinner() || seat->seatData.IsWinnerByOthersFold());
}

// A quit request under way withdraws the offer; handleErrorMessage clears that flag when the
// request is refused, and the button can show again.
bool TableScreen::offersImBack() const {
    const TableSeat* seat = seats().playerSeat();
    return seat && seat->seatData.IsAway() && !data.sentQuitRequest;
}

// The argument is only a wish, narrowed here to play mode outside tournaments. It is stored before
// refreshOffers, which tells the options to look at the data again.
void TableScreen::setStandUpButtonVisible(bool visible) {
    data.standUpButtonVisibility = visible && isPlayMode() && !data.IsTourTable();
    refreshOffers();
}

void TableScreen::setTurn(std::optional<Turn> turn) {
    status.setTurn(seats().playerIsPlaying() ? turn : std::nullopt);
}

// Call this while curHandId still names the hand that is to be remembered, before the next hand's
// id replaces it.
void TableScreen::rememberLastHand() {
    data.lastHandId = data.curHandId;
    RefreshLastHandId();
}

// Needs a bound table, as data.table is dereferenced once there is a last hand. An id of 0 hides
// the label, and so does a room that is not normal; the text is then left alone.
void TableScreen::RefreshLastHandId() {
    VxButton& label = furniture.value().lastHandLabel;
    label.setVisible(data.lastHandId > 0 && LobbyScreenData::isRoomNormal(*data.table));
    if (label.visible())
        label.setHtmlText(data.get5DigitLastHandIdText());
}

void TableScreen::handlePlayerQuit(const PlayerQuitData& quit) {
    roster().standUpPlayer(quit.userId);
    if (quit.userId == UserData::player().id)
        Close();
}

void TableScreen::handleErrorMessage(const ErrorMessageData& error) {
    if (error.errorCode == "buyinrangeerror") {
        buyIn().amountWasRefused();
    } else if (error.errorCode == "illegalquittable1") {
        data.sentQuitRequest = false;
        refreshOffers();
    } else {
        // Any code not named above is taken as a refusal to sit out.
        options.sitOutRefused();
    }
}

void TableScreen::handleTournamentTableClose(const TournamentTableCloseData& close) {
    // This message is connected with on, not onOwnTable, so the handler itself compares the
    // table's id.
    if (!data.IsThisTable(close.tourTableActorId))
        return;
    if (auto* tournament = BaseTableData::getItemAs<TournamentData>(close.tourActorId))
        tournament->UpdateTableActorIdList(close.tourTableActorId, true);
    roster().standUpPlayer(UserData::player().id);
    Close();
}

void TableScreen::becomeObserver() {
    buyIn().reset();
    enterObserveMode();
}

// The request flag and the turn are cleared first, because setGameMode ends in a refresh that
// reads the flag and announces the status.
void TableScreen::enterObserveMode() {
    data.sentQuitRequest = false;
    status.setTurn(std::nullopt);
    setGameMode(GameScreenData::MODE_OBSERVE);
}

// The mode is stored first because setStandUpButtonVisible reads it: the same true shows the
// button in play mode outside a tournament and hides it for an observer. The game's own hook runs
// last and finds all of this settled.
void TableScreen::setGameMode(GameScreenData::Mode mode) {
    data.gameMode = mode;
    options.set(TableOptions::Toggle::SitOutNextGame, false);
    setStandUpButtonVisible(true);
    gameModeSet();
}

void TableScreen::refreshOffers() {
    furniture.value().imBackButton.setVisible(offersImBack());
    options.changed();
    status.changed();
}

void TableScreen::showLastHand() {
    if (auto* account = Runtime::find<IAccountFeatures>())
        account->showHandDetail(gameTypeOf(*data.table), data.lastHandId);
}

void TableScreen::closeOwnForms() {
    furniture.value().optionsForm->removeFromParent();
    furniture.value().messageForm->removeFromParent();
}

// Has to run before the data is cleaned up, since it takes the table's id from there. A summary
// form that was never created is left alone.
void TableScreen::leaveSummaryPanel() const {
    if (!UISummaryForm::IsCreated())
        return;
    UISummaryForm::Obj().RemoveAvailableTable(tableActorId());
    UISummaryForm::Obj().Close();
}

} // namespace vx
