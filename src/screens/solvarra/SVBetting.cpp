/*
 * Applies the betting messages of a hand to the seats, the chips and the log, and decides how the
 * player's own turn is answered. A bet notice stores the limits of the turn, then either checks or
 * folds by itself or fills and opens the panel. Blinds and broadcast bets meet in updateBet, which
 * takes the amount from the player's chips and shows it. A broadcast bet is named by the limits
 * the notices left in the game data, so the name depends on the last notice handled.
 */
#include "screens/solvarra/SVBetting.h"

#include "client/config/Language.h"
#include "screens/solvarra/SVTexts.h"
#include "screens/solvarra/TimeLimit.h"

namespace vx {

namespace {

using Toggle = TableOptions::Toggle;

// Zero passes, because a check arrives as a bet of 0. Negative, infinite and NaN amounts are
// dropped before they can reach the chips.
bool isBet(double amount) {
    return std::isfinite(amount) && amount >= 0;
}

} // namespace

SVBetting::SVBetting(TableScreen& screen, SVSeatManager& seats, SVActionPanel& panel)
    : screen(screen), gameData(screen.gameData()), seats(seats), panel(panel) {
    screen.forward(&SVBetting::handleBlindBet, *this);
    screen.forward(&SVBetting::handleBetNotice, *this);
    screen.forward(&SVBetting::handleBetBroadCast, *this);
    screen.forward(&SVBetting::handleBetTimeout, *this);
    screen.forward(&SVBetting::handleBetOut, *this);
    screen.forward(&SVBetting::handleFoldOut, *this);
}

void SVBetting::withdrawPanel() {
    if (panel.enabled())
        panel.setEnabled(false);
}

// A blind brings its own state, which is shown as it came; nameOfBet is needed only for broadcast
// bets.
void SVBetting::handleBlindBet(const BlindBetData& blinds) {
    for (const UserBlindData& blind : blinds.items) {
        if (SVSeat* seat = seats.seatOfUser(blind.userId); seat && isBet(blind.amount))
            updateBet(*seat, blind.amount, blind.currState);
    }
}

void SVBetting::handleBetNotice(const BetNoticeData& notice) {
    gameData.table->lowestBetAmount = notice.lowestBetAmount;
    gameData.table->lowestRaiseAmount = notice.lowestRaiseAmount;
    SVSeat* seat = seats.seatOfUser(notice.userId);
    const bool isOwnTurn = seat && seat == seats.playerSeat();
    seats.showInTurnHighlights(notice.userId);
    // Closing comes before opening. SVHandFlow answers the closing by ending the bet turn and
    // hiding the notice, which would wipe out the new turn if it came after offerChoices.
    withdrawPanel();
    if (isOwnTurn && screen.options.isOn(Toggle::CheckOrFold))
        return checkOrFold();

    seats.stopCountDowns();
    if (seat)
        seat->startCountDown(timeLimitOf(notice.time).count());
    if (isOwnTurn)
        offerChoices();
}

// The amount to match is compared in whole cents, so a remainder such as 0.004 counts as nothing
// to pay and the player checks.
void SVBetting::checkOrFold() {
    if (Cents::nearest(gameData.table->lowestBetAmount) <= Cents()) {
        gameData.SendBetIn();
        screen.log.appendSystemMessage(Language::Obj().text("autocheck"));
    } else {
        // A fold uses the wish up. After a check it stays on and answers the next turn too.
        gameData.SendFoldIn();
        screen.options.set(Toggle::CheckOrFold, false);
    }
}

void SVBetting::offerChoices() {
    // The figures go in before the panel opens, since SVHandFlow reads the panel's action text as
    // soon as it is enabled.
    workOutChoices();
    panel.setEnabled(true);
    screen.log.appendSystemMessage(Language::Obj().text("pleasebet"));
}

// Needs the player to have a seat; both callers have made sure of that.
void SVBetting::workOutChoices() {
    panel.SetGameInfo(seats.playerSeat()->seatData.ChipsOfExistingUser(), seats.potPools->TotalPotAmount());
}

void SVBetting::handleBetBroadCast(const BetBroadCastData& bet) {
    SVSeat* seat = seats.seatOfUser(bet.userId);
    if (!seat || !isBet(bet.amount))
        return;
    // The name is worked out before updateBet takes the amount away, because an all-in is
    // recognised by comparing the bet with the chips held before it.
    updateBet(*seat, bet.amount, nameOfBet(*seat, Cents::nearest(bet.amount)));
    if (seat == seats.playerSeat())
        workOutChoices();
}

// The first match wins, so the order matters. With 100 chips, a lowest bet and call of 10 and a
// bet amount of 20, a bet of 0 is a check, 100 all-in, 10 a call, 20 a bet and 30 a raise. Had the
// player only 10 chips, the 10 would be all-in and not a call.
QString SVBetting::nameOfBet(const SVSeat& seat, Cents amount) const {
    const auto equals = [amount](double other) { return amount == Cents::nearest(other); };
    if (equals(0))
        return GameScreenData::CHECK;
    if (equals(seat.seatData.ChipsOfExistingUser()))
        return GameScreenData::ALLIN;
    if (equals(gameData.table->lowestBetAmount) || equals(gameData.callAmount))
        return GameScreenData::CALL;
    return equals(gameData.betAmount) ? GameScreenData::BET : GameScreenData::RAISE;
}

// The seat must have a user, who is used without a check.
void SVBetting::updateBet(SVSeat& seat, double amount, const QString& state) {
    const UserData& user = *seat.seatData.user;
    seat.stopCountDown();
    screen.roster().addChips(user.id, -amount);
    // An ante leaves the player's chips and is logged, but no chip is laid before the seat and no
    // state is shown.
    if (state != "ante") {
        seats.placeChip(user.id, amount);
        seat.showStateMessage(state);
    }
    screen.log.appendSystemMessage(user.nickName(), betText(gameData.table->tableInfo, state, amount));
}

// Only closes the turn. The chips move when the bet comes back as a broadcast.
void SVBetting::handleBetOut(const BetOutData&) {
    panel.setEnabled(false);
    stopCountDownOf(UserData::player().id);
}

void SVBetting::handleFoldOut(const FoldOutData& fold) {
    SVSeat* seat = seats.seatOfUser(fold.userId);
    if (!seat)
        return;
    seat->showStateMessage(GameScreenData::FOLD);
    seats.UpdateUserState(fold.userId, GameScreenData::FOLD);
    seat->stopCountDown();
    if (seat == seats.playerSeat()) {
        panel.setEnabled(false);
        seats.clearCurrentPlayerTiles();
    }
    screen.log.appendSystemMessage(seat->seatData.user->nickName(), Language::Obj().text("logfold"));
}

void SVBetting::stopCountDownOf(int userId) {
    if (SVSeat* seat = seats.seatOfUser(userId))
        seat->stopCountDown();
}

} // namespace vx
