#pragma once

#include "practice-server/rules/Pieces.h"

/// The house rule for ranking Solvarra hands: three of a kind count 5, a run of three in one suit 4 and a pair 2,
/// and a joker stands in for any tile.
namespace vx::practice::solvarra {

inline constexpr int HAND_SIZE = 7;
inline constexpr int JOKER = 51;

/// A hand laid out in its scoring groups, followed by one group of the tiles that are left over.
struct Arrangement {
    int score = 0;
    Groups groups;
};

/// Four of every tile, jokers included.
Pieces newWall();

Arrangement arrange(Pieces hand);

/// The tile that the hand misses least. It is never a joker, which may not be discarded.
int bestDiscard(const Pieces& hand);

} // namespace vx::practice::solvarra
