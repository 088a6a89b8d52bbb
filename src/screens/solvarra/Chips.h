#pragma once

#include "client/protocol/SolvarraMessages.h"
#include "engine/base/Numbers.h"

#include <vector>

namespace vx {

/// The chips that add up to the amount, the largest first, but no more than so many.
std::vector<Cents> splitIntoChips(Cents amount, int mostChips);

/// All that the player at a server seat won in a hand.
struct Winnings {
    int position = NO_SEAT;
    double amount = 0;
};

/// What a winner takes out of one pot.
struct PotShare {
    int potId = 0;
    int position = NO_SEAT;
    Cents amount;

    bool operator==(const PotShare&) const = default;
};

/// Spreads each winner's total over the pots in which he has a stake, by their sizes, as the server tells only the
/// total. The shares come in the order of the pots, and within a pot in the reverse order of its stake holders.
std::vector<PotShare> shareOutWinnings(std::vector<PotInfoData::PotData> pots, const std::vector<Winnings>& winners);

} // namespace vx
