/*
 * Joins a pooled table screen to the course of the hand. built() furnishes the shared table parts
 * from the seats' buttons and then creates the hand flow, to which the reconnect handler passes
 * the running state and the player's cards. A wish to leave ends in standing up, in closing, or in
 * a flag that the hand flow acts on once the hand is over.
 */
#include "screens/niuniu/NNGameScreen.h"

#include "client/config/Deployment.h"
#include "client/protocol/LobbyScreenData.h"
#include "client/widgets/LobbySingleton.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Pool.h"
#include "screens/niuniu/NNBuyInForm.h"
#include "screens/niuniu/NNGameOptionsForm.h"
#include "screens/niuniu/NNMessageForm.h"
#include "screens/niuniu/NNTexts.h"

namespace vx {

namespace {

constexpr int LOG_LINES = 20;

TableBuyIn::Rules buyInRules() {
    // A player is out of chips as soon as they no longer cover the table's minimum to join, not
    // only at zero.
    return {
        .isOutOfChips = [](double chips, const TableInfoData& table) { return !covers(chips, table.minJoinAmount); },
        .offerDelay = 5s,
        .makeForm = [] { return make<NNBuyInForm>(); }};
}

} // namespace

std::shared_ptr<NNGameScreen> NNGameScreen::Get() {
    LobbyTeardown::add(&DestroyPool);
    return Pool<NNGameScreen>::take();
}

void NNGameScreen::DestroyPool() {
    Pool<NNGameScreen>::clear();
}

void NNGameScreen::returnToPool() {
    Pool<NNGameScreen>::give(shared(this));
}

NNGameScreen::NNGameScreen() : TableScreen(viewSettings("game_NiuNiu/TMobileGameScreenNiuNiu"), LOG_LINES) {}

void NNGameScreen::built() {
    furnish({.seats = *seats,
             .chatButton = *seats->chatButton,
             .optionButton = *seats->optionButton,
             .summaryButton = *seats->summaryButton,
             .imBackButton = *seats->imBackButton,
             .lastHandLabel = *seats->lastHandLabel,
             .optionsForm = make<NNGameOptionsForm>(options),
             .messageForm = make<NNMessageForm>(log),
             .ownAtlases = {"niuniuCards", "timeClip", "poofClip", "bullSparkClip"}},
            buyInRules());
    // The flow keeps references to this screen and to the seats, and its constructor connects to
    // both.
    hand.emplace(*this, *seats);
    seats->summaryButton->setVisible(Deployment::Obj().showTableSummaryButton);
    seats->quitBtn->clickTap.connect(lifetime(), [this] { RequestToCloseGameScreen(); });
}

void NNGameScreen::onReconnect(const TableReconnectMessageData& message) {
    if (!message.realTableData || !gameData().IsThisTable(message.tableActorId))
        return;
    // The hand is marked as running before the table data are refreshed, because the seats learn
    // who plays only while one runs. The cards come last, because showOwnCards() drops them while
    // the player has no seat.
    hand.value().SetGameStarted(true);
    refreshTableData(*message.realTableData);
    hand.value().showOwnCards(message.handCardValues);
}

void NNGameScreen::DisplayNextBlindUpdate(bool show, const BlindInfoData& next) {
    if (show && gameData().table)
        seats->actionNotice->show(stakesText(next, LobbyScreenData::getTableCurrencySymbol(*gameData().table)));
}

std::shared_ptr<DisplayObject> NNGameScreen::copyOwnHand() const {
    const NNTileBar& cards = *seats->controls.playerTileHolder;
    return cards.tilesCount() > 0 ? cards.copyOfCards() : nullptr;
}

void NNGameScreen::gameModeSet() {
    seats->quitBtn->setVisible(options.offersQuit());
    seats->optionButton->setVisible(!gameData().IsTourTable());
    seats->arrangeButtons();
}

void NNGameScreen::confirmLeaving() {
    const GameScreenData& table = gameData();
    // Leaving is put off only for a player in a running hand whose dealer is known. Before a
    // dealer is named he may still go at once, and so may an onlooker.
    if (table.gameStarted && seats->playerIsPlaying() && table.dealerID > 0)
        dialogs.ask({"wanttoquitwhileplaying", [this] { gameData().quiteGameAfterGameFinish = true; }});
    else
        dialogs.ask({isPlayMode() ? "leavethetablewithgame" : "leavethetable", [this] { leaveNow(); }});
}

void NNGameScreen::leaveNow() {
    // A player with a seat asks to stand up and the screen is not closed here. Without a seat
    // there is nothing to give up.
    if (seats->playerSeat())
        SendRequestToStandUpNow();
    else
        Close();
}

} // namespace vx
