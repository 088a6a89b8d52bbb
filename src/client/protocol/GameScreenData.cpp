/*
 * Holds the client's side of a table screen and turns the player's choices into requests addressed
 * to the bound table. `initialise` has to come first, because the senders take the actor id from
 * `table` and do nothing while it is null. Joining and quitting also write state here, while the
 * other senders only pass their arguments on.
 */
#include "client/protocol/GameScreenData.h"

#include "client/config/Language.h"
#include "client/protocol/Requests.h"
#include "engine/base/Text.h"

namespace vx {

// The least bet and raise are zeroed in the shared table object, so whoever else holds that table
// sees the change. The values of the hand are not touched; `Cleanup` resets those.
void GameScreenData::initialise(RealTableData& boundTable) {
    table = &boundTable;
    table->lowestBetAmount = table->lowestRaiseAmount = 0;
    welcomeMessages.clear();
}

// May run before a table is bound, hence the check at the end. It also drops the wallet and the
// seat, so both must be set again before `SendRequestToJoin` sends a first buy-in.
void GameScreenData::Cleanup() {
    betAmount = callAmount = actualRaiseAmount = betMinimum = betMaximum = playerChips = 0;
    lastBuyInAmount = maxChooseTimeInSec = 0;
    newGameCountDownDuration = runningPot = curHandId = lastHandId = 0;
    startChooseTick = startDiceAnimationTick = {};
    dealerID = lastDealerUserId = -1;
    muckCardUserIds.clear();
    joinInType = Wallet::None;
    standUpButtonVisibility = quiteGameAfterGameFinish = waitForReBuyInSuccessToSendBackMsg = false;
    if (table)
        table->mPrivate.seatPos = NO_SEAT;
}

// 1234567 has more than five digits and becomes "**34567", while 34567 stays as it is.
QString GameScreenData::get5DigitLastHandIdText(bool needTitle) const {
    constexpr int SHOWN_DIGITS = 5;
    QString digits = numberText(lastHandId);
    if (digits.size() > SHOWN_DIGITS)
        digits = "**" + digits.right(SHOWN_DIGITS);
    if (!needTitle)
        return digits;
    const QString title = "<font color='#ffde00'>" + Language::Obj().text("lasthand") + "</font>";
    // The inserted text closes the yellow font and opens a white one, which the title's own
    // closing tag then ends.
    return fillPlaceholder(title, "handid", "</font> <font color='#ffffff'>" + digits);
}

void GameScreenData::SendRequestToJoin(bool isRebuy, double amount) {
    if (!table)
        return;
    // A rebuy names only the table and the amount; the seat and the wallet matter for the first
    // buy-in alone.
    const bool sent = isRebuy ? requests::regularTableRebuyin(table->actorId, amount)
                              : requests::joinRegularTable(table->actorId, amount, table->mPrivate.seatPos, joinInType);
    // A request that was not sent leaves the previous amount in place.
    if (sent)
        lastBuyInAmount = amount;
}

// The wallet and the flag change even with no table bound; only the request depends on the table.
void GameScreenData::SendQuitTableConfig() {
    joinInType = Wallet::None;
    sentQuitRequest = true;
    if (table)
        requests::quitTableConfig(table->actorId);
}

void GameScreenData::SendRequestObserve() const {
    if (table)
        requests::observeTable(table->actorId);
}

void GameScreenData::SendQuitObserveTable() const {
    if (table)
        requests::quitObserveTable(table->actorId);
}

void GameScreenData::SendRequestBuyinRange() const {
    if (table)
        requests::requestBuyinRange(table->actorId);
}

void GameScreenData::SendRequestAway() const {
    if (table)
        requests::awayMessage(table->actorId);
}

void GameScreenData::SendImBackRequest() const {
    if (table)
        requests::backMessage(table->actorId);
}

void GameScreenData::SendRequestSnatchDealer(SnatchChoice type) const {
    if (table)
        requests::snatchDealerIn(table->actorId, type);
}

void GameScreenData::SendRequestSelectMultiplier(int betTimes) const {
    if (table)
        requests::multiBetIn(table->actorId, betTimes);
}

void GameScreenData::SendRequestChooseCardsIn(std::span<const int> leftHandCardIds,
                                              std::span<const int> rightHandCardIds) const {
    if (table)
        requests::chooseCardIn(table->actorId, leftHandCardIds, rightHandCardIds);
}

void GameScreenData::SendRequestSuggestCardIn() const {
    if (table)
        requests::suggestCardIn(table->actorId);
}

void GameScreenData::SendBetIn(double value) const {
    if (table)
        requests::betIn(table->actorId, value);
}

void GameScreenData::SendFoldIn() const {
    if (table)
        requests::foldIn(table->actorId);
}

void GameScreenData::SendRequestDiscardIn() const {
    if (table && playerDiscardTile)
        requests::discardIn(table->actorId, *playerDiscardTile);
}

void GameScreenData::SendRequestMuck(bool muck) const {
    // Both functions must keep the same signature, or the choice between them no longer compiles.
    if (table)
        (muck ? requests::muckCard : requests::unmuckCard)(table->actorId);
}

} // namespace vx
