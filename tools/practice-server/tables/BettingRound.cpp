/*
 * Runs one betting round over seats that it points to but does not own. The queue `waiting` holds
 * those who still have to answer the highest bet: whoseTurn picks the first of them who can act,
 * and bet removes the bettor, after refilling the queue if the bet was a raise. All chips move
 * through put, which keeps stack, stake and highest bet in step. refundUncalled comes after the
 * last bet.
 */
#include "practice-server/tables/BettingRound.h"

#include <algorithm>

namespace vx::practice {
namespace {

bool canAct(const Seat* seat) {
    return !seat->folded && seat->chips > 0;
}

} // namespace

BettingRound::BettingRound(const std::vector<Seat*>& order, Money bigBlind)
    : order(order), waiting(order.begin(), order.end()), lastRaise(bigBlind) {}

Money BettingRound::postBlind(Seat& seat, Money blind, Move which) {
    const Money posted = std::min(blind, seat.chips);
    put(seat, posted);
    moves[&seat] = which;
    return posted;
}

Seat* BettingRound::whoseTurn() const {
    const auto next = std::ranges::find_if(waiting, canAct);
    if (next == waiting.end() || std::ranges::count(order, false, &Seat::folded) < 2)
        return nullptr;
    // A lone player with chips left, facing only all-in opponents, has nothing to decide once the
    // bets are level. If there is still something to call, the turn stands.
    const bool nobodyToBetAgainst = std::ranges::count_if(order, canAct) == 1 && toCall(**next) == 0;
    return nobodyToBetAgainst ? nullptr : *next;
}

Money BettingRound::betOf(const Seat& seat) const {
    return bets.contains(&seat) ? bets.at(&seat) : 0;
}

std::optional<BettingRound::Move> BettingRound::lastMove(const Seat& seat) const {
    return moves.contains(&seat) ? std::optional(moves.at(&seat)) : std::nullopt;
}

BettingRound::Move BettingRound::moveOf(const Seat& seat, Money amount) const {
    if (amount == seat.chips && amount > 0)
        return Move::AllIn;
    if (amount == 0)
        return Move::Check;
    if (amount == toCall(seat))
        return Move::Call;
    return highestBet == 0 ? Move::Bet : Move::Raise;
}

bool BettingRound::allows(const Seat& seat, Money amount) const {
    return amount <= seat.chips && (amount == seat.chips || amount == toCall(seat) || amount >= lowestRaise(seat));
}

void BettingRound::bet(Seat& seat, Money amount) {
    // Both the raise and the kind of move depend on the highest bet before this one, so they are
    // worked out before put changes it.
    const Money raise = amount - toCall(seat);
    moves[&seat] = moveOf(seat, amount);
    put(seat, amount);
    if (raise > 0) {
        // After a big blind of 10, a first bet of 30 raises by 20, so the next player must add at
        // least 30 + 20 = 50. An all-in raise by less does not lower that step.
        lastRaise = std::max(lastRaise, raise);
        // A raise gives everyone else another turn, beginning with the seat after the raiser.
        // Folded seats and those without chips are queued too, but whoseTurn passes over them.
        std::ranges::rotate(order, std::ranges::find(order, &seat));
        waiting.assign(order.begin(), order.end());
    }
    std::erase(waiting, &seat);
}

std::optional<BettingRound::Refund> BettingRound::refundUncalled() {
    std::vector<Seat*> byBet = order;
    std::ranges::sort(byBet, std::greater(), [this](const Seat* seat) { return betOf(*seat); });
    // Needs at least two seats. Folded seats count as well, since their bets did match: bets of
    // 100, 60 and 0 return 40.
    const Money uncalled = betOf(*byBet.at(0)) - betOf(*byBet.at(1));
    if (uncalled == 0)
        return std::nullopt;
    put(*byBet.front(), -uncalled);
    return Refund{byBet.front(), uncalled};
}

void BettingRound::put(Seat& seat, Money amount) {
    seat.chips -= amount;
    seat.staked += amount;
    highestBet = std::max(highestBet, bets[&seat] += amount);
}

} // namespace vx::practice
