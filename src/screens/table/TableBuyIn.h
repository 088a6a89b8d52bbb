#pragma once

#include "screens/table/BuyInForm.h"
#include "screens/table/TableDialogs.h"
#include "screens/table/TableOptions.h"
#include "screens/table/TableSeats.h"

namespace vx {

/// Brings the player's money to the table: decides whether a buy-in form opens, rebuys without one where the player
/// wants that, and sends him back into the game once a rebuy is confirmed.
class TableBuyIn {
public:
    /// What differs between the games.
    struct Rules {
        /// Whether a seated player with these chips must buy in again before he can play.
        std::function<bool(double chips, const TableInfoData& table)> isOutOfChips;
        /// How long after his sit-out such a player is offered the form.
        Seconds offerDelay{};
        std::function<std::shared_ptr<BuyInForm>()> makeForm;
    };

    TableBuyIn(Rules rules, DisplayObjectContainer& screen, GameScreenData& gameData, const TableSeats& seats,
               const TableOptions& options, TableDialogs& dialogs);

    /// `NO_SEAT` asks for any seat.
    void offerToJoin(int seat);
    /// Comes back from sitting out, by way of a rebuy when the chips are gone.
    void RequestImBack();
    /// Also cancels a form that was about to open.
    void CloseBuyinForm();

    void playerSatOut();
    void playerRebought();
    void handleBuyinRange(const BuyinRangeData& range);
    /// The server found the amount out of its range.
    void amountWasRefused();
    /// Forgets whatever was under way for a seat that the player no longer has.
    void reset();
    /// A join or a reconnection has bound the table again, and its snapshot has seated whoever sits. What was due for
    /// the player's seat stays: the rebuy form, the wait for it and the automatic rebuy, whose range is asked for again
    /// in case the question went down with the connection. A form for a first join stays only while he has no seat.
    void tableBoundAgain();

private:
    /// Money moves without a tap only in answer to a range that was asked for, and only once.
    enum class AutomaticRebuy { None, AwaitsRange, Sent };

    bool formIsOpen() const { return form && !form->isClosed(); }
    void rebuyAutomatically(const BuyinRangeData& range);
    bool playerIsOutOfChips() const;
    void offerRebuy();
    /// Tells the player when his balance is too low.
    bool balanceAllowsBuyIn(double chipsOnTable);
    void ShowBuyinForm(bool isInGame, double chipsOnTable);

    Rules rules;
    DisplayObjectContainer& screen;
    GameScreenData& gameData;
    const TableSeats& seats;
    const TableOptions& options;
    TableDialogs& dialogs;
    std::shared_ptr<BuyInForm> form;
    AutomaticRebuy automaticRebuy = AutomaticRebuy::None;
    /// The wait for a form, and then the listening to it.
    Lifetime offer;
};

} // namespace vx
