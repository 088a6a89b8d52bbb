/*
 * Builds the screen of a table, fits it to the stage and passes table events on to the hand flow.
 * Screens are pooled and outlive a single table, so binding and closing both stop the blind timer
 * and reset the hand. The flow is made in built, and the hooks that use it need that to have
 * happened.
 */
#include "screens/solvarra/SVGameScreen.h"

#include "client/protocol/LobbyMessages.h"
#include "client/widgets/LobbySingleton.h"
#include "engine/base/Pool.h"
#include "engine/platform/DeviceInfo.h"
#include "screens/solvarra/SVBuyInForm.h"
#include "screens/solvarra/SVGameOptionsForm.h"
#include "screens/solvarra/SVMessageForm.h"
#include "screens/solvarra/SVTexts.h"
#include "screens/solvarra/SolvarraArt.h"

namespace vx {

namespace {

constexpr Seconds BLIND_UPDATE_SHOWN_FOR = 5s;

TableBuyIn::Rules buyInRules() {
    // Judged in whole cents, so a remainder of 0.004 counts as no chips.
    return {.isOutOfChips = [](double chips, const TableInfoData&) { return Cents::nearest(chips) <= Cents(); },
            .makeForm = [] { return make<SVBuyInForm>(); }};
}

} // namespace

// The screen may have served another table before; tableBound clears what that one left behind.
std::shared_ptr<SVGameScreen> SVGameScreen::Get() {
    LobbyTeardown::add(&DestroyPool);
    return Pool<SVGameScreen>::take();
}

void SVGameScreen::DestroyPool() {
    Pool<SVGameScreen>::clear();
}

void SVGameScreen::returnToPool() {
    Pool<SVGameScreen>::give(shared(this));
}

SVGameScreen::SVGameScreen()
    : TableScreen(viewSettings("game_Solvarra/TMobileGameScreenMahjong"), SVMessageForm::MAX_LINES) {}

void SVGameScreen::declareParts(PartBinder& parts) {
    parts.bind("seats", seats, gameData(), status);
    parts.bind("actionsPane", actionsPane);
    parts.bind("tableLabel", tableLabel);
    parts.bind("actionNotice", actionNotice);
    parts.bind("chatButton", chatButton);
    parts.bind("optionButton", optionButton);
    parts.bind("summaryButton", summaryButton);
    parts.bind("imBackButton", imBackButton);
    parts.bind("lastHandLabel", lastHandLabel);
}

std::vector<const DisplayObject*> SVGameScreen::uncoveredParts() const {
    std::vector<const DisplayObject*> parts = seats->uncoveredParts();
    parts.insert(parts.end(), {actionsPane.get(), tableLabel.get(), actionNotice.get()});
    return parts;
}

void SVGameScreen::built() {
    furnish({.seats = *seats,
             .chatButton = *chatButton,
             .optionButton = *optionButton,
             .summaryButton = *summaryButton,
             .imBackButton = *imBackButton,
             .lastHandLabel = *lastHandLabel,
             .optionsForm = make<SVGameOptionsForm>(options),
             .messageForm = make<SVMessageForm>(log, gameData()),
             .ownAtlases = {"timeClip", "diceLocation", "playerTimeBar"}},
            buyInRules());
    // The flow keeps references to the bound parts, so it can be made only once they exist.
    hand.emplace(*this, *seats, *actionsPane, *actionNotice);
    useTileFace({lastHandLabel.get(), imBackButton.get(), actionNotice.get()});
    alignToStage();
}

void SVGameScreen::alignToStage() {
    const QSizeF growth = QSizeF(DeviceInfo::StageWidth(), DeviceInfo::StageHeight()) - layoutSize();
    tableLabel->setX(tableLabel->x() + growth.width());
    lastHandLabel->setX(lastHandLabel->x() + growth.width());
    // The panel keeps to the bottom right corner, and the I'm-back button to the player's seat.
    actionsPane->setPosition(actionsPane->position() + QPointF(growth.width(), growth.height()));
    imBackButton->setPosition(imBackButton->position() + QPointF(growth.width() / 2, growth.height()));
    actionNotice->setY(actionNotice->y() + growth.height() / 2);
}

void SVGameScreen::tableBound() {
    tableLabel->setText(fullDisplayName());
    actionsPane->Initialise(gameData());
    gameData().displayBlindUpdateTimer.end();
    hand.value().reset();
    // The server is told the player's choice on mucking for each table bound, as the option is
    // kept on this side.
    gameData().SendRequestMuck(options.isOn(TableOptions::Toggle::Muck));
}

void SVGameScreen::tableClosing() {
    gameData().displayBlindUpdateTimer.end();
    hand.value().reset();
}

// Someone who only watches must not be left with an open betting panel.
void SVGameScreen::gameModeSet() {
    if (!isPlayMode())
        actionsPane->setEnabled(false);
}

void SVGameScreen::onReconnect(const TableReconnectMessageData& message) {
    // A message without table data, or for another table, changes nothing.
    if (!message.realTableData || !gameData().IsThisTable(message.tableActorId))
        return;
    // The order matters. Starting the game clears all tiles, so it goes before the snapshot and
    // the hand are shown. The snapshot is judged by the started flag, and the hand comes last
    // because it can take back the request to wait that the snapshot put up.
    hand.value().SetGameStarted(true);
    refreshTableData(*message.realTableData);
    hand.value().showReconnectedHand(message.handTileValues);
}

void SVGameScreen::DisplayNextBlindUpdate(bool show, const BlindInfoData& next) {
    Lifetime& timer = gameData().displayBlindUpdateTimer;
    // An earlier timer is ended first, or it could hide the new notice too soon when both have the
    // same text.
    timer.end();
    if (!show)
        return actionNotice->hide();

    const QString text = nextBlindsText(next);
    actionNotice->show(text);
    // The text is captured by value, to be compared with what the notice shows five seconds later.
    Clock::Obj().after(timer, BLIND_UPDATE_SHOWN_FOR, [this, text] {
        // A turn may have taken the notice over meanwhile.
        if (actionNotice->text() == text)
            actionNotice->hide();
    });
}

} // namespace vx
