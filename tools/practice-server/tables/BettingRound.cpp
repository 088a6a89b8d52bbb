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

Money BettingRound::postBlind(Seat& seat, Money blind) {
    const Money posted = std::min(blind, seat.chips);
    put(seat, posted);
    return posted;
}

Seat* BettingRound::whoseTurn() const {
    const auto next = std::ranges::find_if(waiting, canAct);
    if (next == waiting.end() || std::ranges::count(order, false, &Seat::folded) < 2)
        return nullptr;
    const bool nobodyToBetAgainst = std::ranges::count_if(order, canAct) == 1 && toCall(**next) == 0;
    return nobodyToBetAgainst ? nullptr : *next;
}

Money BettingRound::betOf(const Seat& seat) const {
    return bets.contains(&seat) ? bets.at(&seat) : 0;
}

bool BettingRound::allows(const Seat& seat, Money amount) const {
    return amount <= seat.chips && (amount == seat.chips || amount == toCall(seat) || amount >= lowestRaise(seat));
}

void BettingRound::bet(Seat& seat, Money amount) {
    const Money raise = amount - toCall(seat);
    put(seat, amount);
    if (raise > 0) {
        lastRaise = std::max(lastRaise, raise);
        std::ranges::rotate(order, std::ranges::find(order, &seat));
        waiting.assign(order.begin(), order.end());
    }
    std::erase(waiting, &seat);
}

std::optional<BettingRound::Refund> BettingRound::refundUncalled() {
    std::vector<Seat*> byBet = order;
    std::ranges::sort(byBet, std::greater(), [this](const Seat* seat) { return betOf(*seat); });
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
