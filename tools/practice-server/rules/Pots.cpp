/*
 * Divides the stakes of a hand into pots and a pot into whole shares. formPots cuts the stakes
 * into layers at the amounts staked by those who have not folded, and shareOut splits one amount
 * among its winners without losing a cent.
 */
#include "practice-server/rules/Pots.h"

#include <algorithm>
#include <set>

namespace vx::practice {

std::vector<Pot> formPots(const std::vector<Stake>& stakes) {
    // The set sorts the levels and drops duplicates. Stakes of 50, 100 and 100 give the levels 50
    // and 100: a pot of 150 for three seats, then one of 100 for two. If everyone has folded there
    // is no level and no pot.
    std::set<Money> levels;
    for (const Stake& stake : stakes) {
        if (!stake.folded)
            levels.insert(stake.amount);
    }

    std::vector<Pot> pots;
    Money floor = 0;
    for (const Money level : levels) {
        // A player who walked away may have staked more than anyone who stayed; the last pot takes that too.
        const bool isLast = level == *levels.rbegin();
        Pot pot;
        for (const Stake& stake : stakes) {
            pot.amount += std::max<Money>(0, (isLast ? stake.amount : std::min(stake.amount, level)) - floor);
            if (!stake.folded && stake.amount >= level)
                pot.positions.push_back(stake.position);
        }
        // A player who stayed without staking anything adds a level of 0, which can yield an empty
        // pot.
        if (pot.amount > 0)
            pots.push_back(pot);
        floor = level;
    }
    return pots;
}

std::vector<Money> shareOut(Money amount, std::size_t winners) {
    const auto count = static_cast<Money>(winners);
    std::vector<Money> shares;
    shares.reserve(winners);
    // 100 among three gives 34, 33 and 33. With no winners the loop does not run, so nothing is
    // divided by zero.
    for (Money index = 0; index < count; ++index)
        shares.push_back(amount / count + (index < amount % count ? 1 : 0));
    return shares;
}

} // namespace vx::practice
