#pragma once

#include "practice-server/core/Money.h"

#include <vector>

namespace vx::practice {

/// What one seat has put into a hand, and whether it can still win any of it.
struct Stake {
    int position = 0;
    Money amount = 0;
    bool folded = false;
};

struct Pot {
    Money amount = 0;
    /// The seats that play for this pot.
    std::vector<int> positions;

    bool operator==(const Pot&) const = default;
};

/// The main pot, then one side pot for each player who is all in for less than the others.
std::vector<Pot> formPots(const std::vector<Stake>& stakes);

/// Equal shares of `amount`; the cents that do not divide go to the first shares.
std::vector<Money> shareOut(Money amount, std::size_t winners);

} // namespace vx::practice
