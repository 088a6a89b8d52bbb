#pragma once

#include "practice-server/core/Random.h"
#include "practice-server/tables/BettingRound.h"

namespace vx::practice {

/// What a bot bets when it is its turn; none for a fold. It looks only at its own tiles and plays loosely, so that a
/// newcomer gets to see raises, showdowns and side pots.
std::optional<Money> chooseBet(const Seat& seat, const BettingRound& round, Money bigBlind, Random& random);

} // namespace vx::practice
