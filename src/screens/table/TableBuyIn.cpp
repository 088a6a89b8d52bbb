/*
 * Decides when the player is offered a buy-in form and when chips are bought without one. A
 * sit-out with no chips left leads either to an automatic rebuy or to a form, at once or after the
 * game's delay. The automatic way first asks for the range and sends an amount only when the
 * answer arrives. `automaticRebuy` tracks that exchange, and
 * `gameData.waitForReBuyInSuccessToSendBackMsg` remembers that a confirmed rebuy must also bring
 * the player back into the game.
 */
#include "screens/table/TableBuyIn.h"

#include "client/config/GameSetting.h"
#include "client/model/UserData.h"
#include "client/protocol/LobbyScreenData.h"
#include "client/protocol/TableMessages.h"
#include "client/session/Main.h"

namespace vx {

TableBuyIn::TableBuyIn(Rules rules, DisplayObjectContainer& screen, GameScreenData& gameData, const TableSeats& seats,
                       const TableOptions& options, TableDialogs& dialogs)
    : rules(std::move(rules)), screen(screen), gameData(gameData), seats(seats), options(options), dialogs(dialogs) {}

void TableBuyIn::offerToJoin(int seat) {
    CloseBuyinForm();
    const TableSeat* own = seats.playerSeat();
    // A seated player whose chips cover the table's least join amount needs no form. One who has
    // fewer goes on to the balance check.
    if (own && covers(own->seatData.ChipsOfExistingUser(), gameData.table->tableInfo.minJoinAmount))
        return;
    if (!balanceAllowsBuyIn(0))
        return;
    gameData.table->mPrivate.seatPos = seat;
    // A player who sits already keeps his seat, and only the place is remembered.
    if (!own)
        ShowBuyinForm(false, 0);
}

void TableBuyIn::RequestImBack() {
    if (playerIsOutOfChips())
        offerRebuy();
    else if (seats.playerSeat())
        gameData.SendImBackRequest();
}

void TableBuyIn::CloseBuyinForm() {
    // `offer` holds both the delayed opening and the listener on the form's `OnJoined`, so ending
    // it cancels either.
    offer.end();
    if (form)
        std::exchange(form, nullptr)->Close();
}

void TableBuyIn::playerSatOut() {
    if (!playerIsOutOfChips())
        return;
    if (options.isOn(TableOptions::Toggle::AutoBuyIn)) {
        // A repeated sit-out while a range is awaited or an amount is sent starts no second
        // purchase.
        if (automaticRebuy == AutomaticRebuy::None) {
            automaticRebuy = AutomaticRebuy::AwaitsRange;
            gameData.waitForReBuyInSuccessToSendBackMsg = true;
            gameData.SendRequestBuyinRange();
        }
    } else if (rules.offerDelay == Seconds::zero()) {
        offerRebuy();
    } else if (!formIsOpen()) {
        // Restarts the wait, so that two sit-outs in a row leave only one form due.
        offer.end();
        Clock::Obj().after(offer, rules.offerDelay, [this] {
            if (!gameData.quiteGameAfterGameFinish)
                offerRebuy();
        });
    }
}

void TableBuyIn::playerRebought() {
    automaticRebuy = AutomaticRebuy::None;
    // The flag is cleared as it is read, so one confirmed rebuy sends at most one request to come
    // back.
    if (std::exchange(gameData.waitForReBuyInSuccessToSendBackMsg, false))
        gameData.SendImBackRequest();
}

void TableBuyIn::handleBuyinRange(const BuyinRangeData& range) {
    if (formIsOpen()) {
        // The form has used the answer up, so a later one must not buy in unasked.
        automaticRebuy = AutomaticRebuy::None;
        form->RefreshBuyinRange(range);
    } else if (automaticRebuy == AutomaticRebuy::AwaitsRange) {
        rebuyAutomatically(range);
    }
}

void TableBuyIn::amountWasRefused() {
    // Back to waiting for a range: the next answer fits the amount to the new limits, unless an
    // open form takes it.
    automaticRebuy = AutomaticRebuy::AwaitsRange;
    gameData.SendRequestBuyinRange();
}

void TableBuyIn::reset() {
    CloseBuyinForm();
    automaticRebuy = AutomaticRebuy::None;
    gameData.waitForReBuyInSuccessToSendBackMsg = false;
}

void TableBuyIn::tableBoundAgain() {
    const bool sits = seats.playerSeat() != nullptr;
    // A first join is over once he sits, and a rebuy once he does not.
    if (formIsOpen() && form->rebuys() != sits)
        std::exchange(form, nullptr)->Close();
    if (!sits) {
        offer.end();
        automaticRebuy = AutomaticRebuy::None;
        gameData.waitForReBuyInSuccessToSendBackMsg = false;
    } else if (automaticRebuy == AutomaticRebuy::AwaitsRange) {
        gameData.SendRequestBuyinRange();
    }
}

void TableBuyIn::rebuyAutomatically(const BuyinRangeData& range) {
    // The last amount, held within the range: with 40 to 200, a last amount of 20 buys 40, 100
    // buys 100 and 500 buys 200.
    const double amount = std::min(range.maxBuyInAmount, std::max(gameData.lastBuyInAmount, range.minBuyInAmount));
    // Checked again because the toggle, the chips or a wish to quit may have changed while the
    // range was on its way.
    const bool isWanted = options.isOn(TableOptions::Toggle::AutoBuyIn) && playerIsOutOfChips() &&
                          !gameData.sentQuitRequest && amount > 0;
    automaticRebuy = isWanted ? AutomaticRebuy::Sent : AutomaticRebuy::None;
    if (isWanted)
        gameData.SendRequestToJoin(true, amount);
}

bool TableBuyIn::playerIsOutOfChips() const {
    const TableSeat* seat = seats.playerSeat();
    // False without a seat, so a true result also means that `playerSeat()` is not null;
    // `offerRebuy` relies on that.
    return seat && rules.isOutOfChips(seat->seatData.ChipsOfExistingUser(), gameData.table->tableInfo);
}

void TableBuyIn::offerRebuy() {
    CloseBuyinForm();
    const TableSeat* seat = seats.playerSeat();
    // The game says when the chips are gone: a tile table may name no least amount to join with.
    if (!playerIsOutOfChips() || gameData.sentQuitRequest)
        return;
    const double chips = seat->seatData.ChipsOfExistingUser();
    if (!balanceAllowsBuyIn(chips))
        return;

    ShowBuyinForm(true, chips);
    if (seat->seatData.IsAway()) {
        // Cleared until the form reports a join, so that merely opening it never brings the player
        // back. The listener needs the form, hence comes after `ShowBuyinForm`.
        gameData.waitForReBuyInSuccessToSendBackMsg = false;
        form->OnJoined.connect(offer, [this] { gameData.waitForReBuyInSuccessToSendBackMsg = true; });
    }
}

bool TableBuyIn::balanceAllowsBuyIn(double chipsOnTable) {
    const UserData& player = UserData::player();
    if (LobbyScreenData::allowToBuyIn(&player, *gameData.table, gameData.joinInType, chipsOnTable))
        return true;

    constexpr auto ON_TOP = TableDialogs::Place::TopLayer;
    if (player.InTrialMode() && LobbyScreenData::isRoomNormal(*gameData.table))
        dialogs.ask({"pleaselogin", [] { Main::Obj().Logout(); }, "login", ON_TOP});
    else
        dialogs.ask(
            {"notenoughbuyincurrency", [] { GameSetting::Obj().onCheckBalanceCallback(); }, "checkbalancebtn", ON_TOP});
    return false;
}

void TableBuyIn::ShowBuyinForm(bool isInGame, double chipsOnTable) {
    // From here the player chooses the amount himself, so an automatic rebuy still under way is
    // given up.
    automaticRebuy = AutomaticRebuy::None;
    form = rules.makeForm();
    form->initialise(screen, gameData, isInGame, chipsOnTable);
}

} // namespace vx
