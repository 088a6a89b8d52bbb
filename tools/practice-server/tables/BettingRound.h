#pragma once

#include "practice-server/tables/Seat.h"

#include <deque>

namespace vx::practice {

/// One round of no-limit betting. It moves chips from a seat's stack to its stake and knows whose turn it is; it sends
/// nothing. Every amount is what a player adds, never a total.
class BettingRound {
public:
    struct Refund {
        Seat* seat;
        Money amount;
    };

    /// `order` starts with the first to act.
    BettingRound(const std::vector<Seat*>& order, Money bigBlind);

    /// Posts as much of a blind as the seat can pay, and returns that. It does not use up the seat's turn.
    Money postBlind(Seat& seat, Money blind);

    /// Null when the round is over.
    Seat* whoseTurn() const;

    Money betOf(const Seat& seat) const;
    Money toCall(const Seat& seat) const { return highestBet - betOf(seat); }
    Money lowestRaise(const Seat& seat) const { return toCall(seat) + lastRaise; }
    /// A check or call, a full raise, or all the seat has.
    bool allows(const Seat& seat, Money amount) const;
    void bet(Seat& seat, Money amount);

    /// Hands back the part of the highest bet that nobody has matched.
    std::optional<Refund> refundUncalled();

private:
    void put(Seat& seat, Money amount);

    std::vector<Seat*> order;
    std::deque<Seat*> waiting;
    std::map<const Seat*, Money> bets;
    Money highestBet = 0;
    Money lastRaise;
};

} // namespace vx::practice
