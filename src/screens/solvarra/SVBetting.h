#pragma once

#include "screens/solvarra/SVActionPanel.h"
#include "screens/solvarra/SVSeatManager.h"
#include "screens/table/TableScreen.h"

namespace vx {

/// Follows the betting rounds of a Solvarra hand: whose turn it is, what was bet and who folded. It opens the panel for
/// the player, or answers for him when he has asked to check or fold.
class SVBetting {
public:
    SVBetting(TableScreen& screen, SVSeatManager& seats, SVActionPanel& panel);

    /// Takes the panel away if the player's turn has passed without an answer.
    void withdrawPanel();

private:
    void handleBlindBet(const BlindBetData& blinds);
    void handleBetNotice(const BetNoticeData& notice);
    void handleBetBroadCast(const BetBroadCastData& bet);
    void handleBetTimeout(const BetTimeoutData& timeout) { stopCountDownOf(timeout.userId); }
    void handleBetOut(const BetOutData&);
    void handleFoldOut(const FoldOutData& fold);

    void checkOrFold();
    void offerChoices();
    void workOutChoices();
    /// The server tells only the amount of a bet.
    QString nameOfBet(const SVSeat& seat, Cents amount) const;
    void updateBet(SVSeat& seat, double amount, const QString& state);
    void stopCountDownOf(int userId);

    TableScreen& screen;
    GameScreenData& gameData;
    SVSeatManager& seats;
    SVActionPanel& panel;
};

} // namespace vx
