#pragma once

#include "practice-server/tables/Seat.h"

#include <deque>
#include <optional>

namespace vx::practice {

/// One round of no-limit betting. It moves chips from a seat's stack to its stake and knows whose turn it is; it sends
/// nothing. Every amount is what a player adds, never a total.
class BettingRound {
public:
    struct Refund {
        Seat* seat;
        Money amount;
    };
    /// What a seat did last in the round, which is what the table shows beside its bet.
    enum class Move { SmallBlind, BigBlind, Check, Call, Bet, Raise, AllIn };

    /// `order` starts with the first to act.
    BettingRound(const std::vector<Seat*>& order, Money bigBlind);

    /// Posts as much of a blind as the seat can pay, and returns that. It does not use up the seat's turn.
    Money postBlind(Seat& seat, Money blind, Move which);

    /// Null when the round is over.
    Seat* whoseTurn() const;

    Money betOf(const Seat& seat) const;
    /// None for a seat that has not put anything in, nor checked, in this round.
    std::optional<Move> lastMove(const Seat& seat) const;
    Money toCall(const Seat& seat) const { return highestBet - betOf(seat); }
    Money lowestRaise(const Seat& seat) const { return toCall(seat) + lastRaise; }
    /// A check or call, a full raise, or all the seat has.
    bool allows(const Seat& seat, Money amount) const;
    void bet(Seat& seat, Money amount);

    /// Hands back the part of the highest bet that nobody has matched.
    std::optional<Refund> refundUncalled();

private:
    Move moveOf(const Seat& seat, Money amount) const;
    void put(Seat& seat, Money amount);

    std::vector<Seat*> order;
    std::deque<Seat*> waiting;
    std::map<const Seat*, Money> bets;
    std::map<const Seat*, Move> moves;
    Money highestBet = 0;
    Money lastRaise;
};

} // namespace vx::practice
