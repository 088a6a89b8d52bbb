/*
 * Turns a bot's own hand and the price of staying in into a fold, a call or a raise, by picking a
 * Temper from the hand's score and rolling against it move by move.
 */
#include "practice-server/tables/SolvarraBot.h"

#include "practice-server/rules/Solvarra.h"

#include <algorithm>

namespace vx::practice {
namespace {

constexpr int GOOD_SCORE = 6;
constexpr int CHEAP_CALL_IN_BLINDS = 3;

/// The chances of each move, in percent.
struct Temper {
    int foldsToDearBet;
    int foldsToCheapBet;
    int raises;
    int raisesAllIn;
};

constexpr Temper CONFIDENT{8, 0, 30, 12};
constexpr Temper DOUBTFUL{65, 12, 7, 3};

} // namespace

std::optional<Money> chooseBet(const Seat& seat, const BettingRound& round, Money bigBlind, Random& random) {
    const Temper& temper = solvarra::arrange(seat.hand).score >= GOOD_SCORE ? CONFIDENT : DOUBTFUL;
    const Money toCall = round.toCall(seat);
    const bool isCheap = toCall <= CHEAP_CALL_IN_BLINDS * bigBlind;
    // Each roll happens only if the one before let the bot go on. With CONFIDENT, 30 in 100 of the
    // hands not folded raise, and 12 in 100 of those go all in.
    if (toCall > 0 && random.percent(isCheap ? temper.foldsToCheapBet : temper.foldsToDearBet))
        return std::nullopt;
    if (!random.percent(temper.raises))
        return std::min(toCall, seat.chips);
    if (random.percent(temper.raisesAllIn))
        return seat.chips;
    return std::min(round.lowestRaise(seat) + bigBlind * random.between(0, 2), seat.chips);
}

} // namespace vx::practice
