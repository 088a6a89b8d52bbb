/*
 * Breaks amounts into chips, and divides each winner's total among his pots in proportion to their
 * sizes.
 */
#include "screens/solvarra/Chips.h"

#include <algorithm>
#include <array>

namespace vx {

namespace {

using Pot = PotInfoData::PotData;

/// In cents.
constexpr std::array<qint64, 14> VALID_CHIPS{5'000'000, 1'000'000, 500'000, 100'000, 50'000, 10'000, 2'500,
                                             1'000,     500,       100,     50,      10,     5,      1};

bool hasStake(const Pot& pot, int position) {
    return pot.positionList && std::ranges::count(*pot.positionList, position) > 0;
}

/// The running total is rounded, and not each share, so that the shares add up to the winnings.
Cents shareOf(const Winnings& winner, const Pot& pot, const std::vector<Pot>& pots) {
    // Counting at least one cent keeps the sum of weights above zero, even if the winner's pots
    // are all empty.
    const auto weightOf = [](const Pot& each) {
        return double(std::max<qint64>(Cents::nearest(each.potAmount).count(), 1));
    };
    double before = 0;
    double all = 0;
    for (const Pot& each : pots) {
        // Pots are told apart by address, so the pot must be an element of this very list.
        if (&each == &pot)
            before = all;
        if (hasStake(each, winner.position))
            all += weightOf(each);
    }
    // Winnings of 10.00 over three equal pots give running totals of 3.33, 6.67 and 10.00, hence
    // shares of 3.33, 3.34 and 3.33.
    return Cents::nearest(winner.amount * ((before + weightOf(pot)) / all)) -
           Cents::nearest(winner.amount * (before / all));
}

} // namespace

std::vector<Cents> splitIntoChips(Cents amount, int mostChips) {
    std::vector<Cents> chips;
    for (const qint64 denomination : VALID_CHIPS) {
        // An amount of 37.65 gives 25, 10, 1, 1, 0.50, 0.10 and 0.05. With at most three chips it
        // stops at 25, 10 and 1, short of the amount.
        for (const Cents chip(denomination); amount >= chip && int(chips.size()) < mostChips; amount = amount - chip)
            chips.push_back(chip);
    }
    return chips;
}

std::vector<PotShare> shareOutWinnings(std::vector<Pot> pots, const std::vector<Winnings>& winners) {
    std::ranges::sort(pots, {}, &Pot::potId);
    std::vector<PotShare> shares;
    for (const Pot& pot : pots) {
        std::vector<int> holders = pot.positionList.value_or(std::vector<int>());
        std::erase(holders, NO_SEAT);
        std::ranges::reverse(holders);
        for (const int position : holders) {
            // A stake holder who won nothing gets no share.
            if (const auto winner = std::ranges::find(winners, position, &Winnings::position); winner != winners.end())
                shares.push_back({pot.potId, position, shareOf(*winner, pot, pots)});
        }
    }
    return shares;
}

} // namespace vx
