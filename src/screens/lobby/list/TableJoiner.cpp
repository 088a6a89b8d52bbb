/*
 * Takes the player from a tapped row to a seat at an open table. lookForTable asks the server and
 * shows a waiting alert; takeOffer matches the answer to the tap and hands the table to
 * tryToJoinThisTable, which opens it or explains the refusal, and tryToSitin then offers a seat
 * after a short delay. Two ids keep the wait apart from the tap: awaitedCreatorId ends with the
 * alert, while askedConfigurationId lives on until a table comes, or the tap is forgotten or
 * replaced.
 */
#include "screens/lobby/list/TableJoiner.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/model/UserData.h"
#include "client/protocol/GameScreenData.h"
#include "client/protocol/LobbyScreenData.h"
#include "client/session/IGameScreen.h"
#include "client/session/Main.h"
#include "client/widgets/Helpers.h"
#include "engine/base/Debug.h"

namespace vx {

using namespace std::chrono_literals;

namespace {

constexpr auto SEAT_OFFER_DELAY = 50ms;

bool mayOpen(const RealTableData& table) {
    const UserData& player = UserData::player();
    // A seated player may return to the table whatever the balance says.
    if (table.hasSeatedPlayer(player.id))
        return true;
    const auto screen = ShareScreenHandler::GetExistingScreenByTableActorId(table.actorId);
    return LobbyScreenData::allowToBuyIn(&player, table, screen ? screen->gameData().joinInType : Wallet::None);
}

// Runs after the delay, so the screen and the free seats are looked up afresh; either may be gone.
void offerSeatAt(const QString& tableActorId) {
    const auto screen = ShareScreenHandler::GetExistingScreenByTableActorId(tableActorId);
    RealTableData* table = screen ? screen->gameData().table : nullptr;
    if (!table || table->noPlayers() >= table->tableInfo.seatsPerTable)
        return;
    table->mPrivate.seatPos = std::max(table->mPrivate.seatPos, NO_SEAT);
    screen->clickSitDownHandler(table->mPrivate.seatPos);
}

} // namespace

void TableJoiner::lookForTable(const TableConfigData& configuration) {
    // Must come before the ids are set, as it clears awaitedCreatorId.
    stopLooking();
    awaitedCreatorId = configuration.actorId;
    askedConfigurationId = configuration.actorId;
    if (const auto alert =
            Helpers::PopUpAlert(Language::Obj().text("lookforavailabletable"), {.font = MessageFont::Game})) {
        alert->showSpinner();
        waitingAlert = alert;
    }
    LobbyScreenData::sendJoinTableConfig(configuration.actorId);
}

void TableJoiner::stopLooking() {
    awaitedCreatorId.clear();
    if (const auto alert = std::exchange(waitingAlert, {}).lock())
        alert->Close();
}

void TableJoiner::forgetTap() {
    askedConfigurationId.clear();
    stopLooking();
}

void TableJoiner::takeOffer(const QString& configurationId, const QString& tableActorId) {
    // With no tap open, an offer with an empty id would otherwise match.
    if (askedConfigurationId.isEmpty() || configurationId != askedConfigurationId) {
        if (Debug::DEBUG())
            Debug::log("TableJoiner: ignored " + tableActorId + " of " + configurationId + ", which was not asked for");
        return;
    }
    auto* table = BaseTableData::getItemAs<RealTableData>(tableActorId);
    if (!table)
        return;
    // Cleared only once the table is known, so a repeated offer opens nothing more.
    askedConfigurationId.clear();
    if (const auto* configuration = BaseTableData::findItemAs<TableConfigData>(configurationId))
        table->setupFromTableCreator(*configuration);
    tryToJoinThisTable(*table);
}

void TableJoiner::tryToJoinThisTable(RealTableData& table) {
    if (table.tableInfo.creatorActorId == awaitedCreatorId)
        stopLooking();
    if (mayOpen(table))
        tryToSitin(lobby.loadGameScreenWithNewTable(table));
    else
        explainRefusal(table);
}

void TableJoiner::tryToSitin(const std::shared_ptr<IGameScreen>& screen) {
    seatOffer.end();
    // Keeps the id, not the screen, so that the waiting offer does not hold a closed screen alive.
    if (screen)
        Clock::Obj().after(seatOffer, SEAT_OFFER_DELAY, [table = screen->tableActorId()] { offerSeatAt(table); });
}

void TableJoiner::explainRefusal(const RealTableData& table) {
    // A trial player in a normal room is sent to log in, by way of Logout; the others are sent to
    // their balance.
    if (UserData::player().InTrialMode() && LobbyScreenData::isRoomNormal(table))
        offerRemedy("pleaselogin", "login", [] { Main::Obj().Logout(); });
    else
        offerRemedy("notenoughbuyincurrency", "checkbalancebtn", [] { GameSetting::Obj().onCheckBalanceCallback(); });
}

void TableJoiner::offerRemedy(const char* messageKey, const char* buttonKey, void (*remedy)()) {
    const Language& language = Language::Obj();
    if (const auto question = Helpers::PopUpConfirmation(language.text(messageKey),
                                                         {.onOk = {answers, remedy}, .font = MessageFont::Game})) {
        question->okButton->setText(language.text(buttonKey));
        question->cancelButton->setText(language.text("cancel"));
    }
}

} // namespace vx
