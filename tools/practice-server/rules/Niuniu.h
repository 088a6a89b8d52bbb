#pragma once

#include "practice-server/rules/Pieces.h"

/// The arithmetic of Niuniu. A card's code is suit * 100 + rank, the suits rising from diamonds (1) to spades (4).
namespace vx::practice::niuniu {

inline constexpr int HAND_SIZE = 5;
inline constexpr int NIUNIU = 10;
inline constexpr int HIGHEST_MULTIPLIER = 5;
inline constexpr int HIGHEST_PAYOUT = 3;

/// Five cards laid out as the three that should make a multiple of ten and the two that give the niu.
struct Split {
    Pieces three;
    Pieces two;

    /// 0 for no niu, 1 to 9, or `NIUNIU`.
    int niu() const;
    Groups groups() const { return {three, two}; }
};

Pieces newDeck();

/// A split that makes a niu if there is one. Every such split of a hand has the same value.
Split bestSplit(const Pieces& hand);

/// Whether `split` uses exactly the cards of `hand` and makes a niu.
bool isNiuOf(const Split& split, const Pieces& hand);

/// The higher niu wins; between equals the highest card does, by rank (king high) and then by suit.
bool beats(const Split& one, const Split& other);

/// How many times the bet a winning hand of this niu is paid.
int payout(int niu);

} // namespace vx::practice::niuniu
