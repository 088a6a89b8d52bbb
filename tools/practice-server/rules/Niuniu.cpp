/*
 * Values, compares and pays five-card hands. A hand is handled as a Split: bestSplit looks for
 * three cards whose points make a multiple of ten, niu reads the value off the other two, and
 * beats and payout build on that value. Nothing here keeps state.
 */
#include "practice-server/rules/Niuniu.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vx::practice::niuniu {
namespace {

constexpr int SUITS = 4;
constexpr int RANKS = 13;
constexpr int SUIT_STEP = 100;
constexpr int FIRST_DOUBLE_NIU = 8;

int rankOf(int card) {
    return card % SUIT_STEP;
}

int points(const Pieces& cards) {
    int sum = 0;
    for (const int card : cards)
        sum += std::min(rankOf(card), 10);
    return sum;
}

Pieces cardsOf(const Split& split) {
    Pieces cards = split.three;
    cards.insert(cards.end(), split.two.begin(), split.two.end());
    return cards;
}

// Arrays compare element by element, so the niu decides first, then the rank and last the suit of
// the highest card. A niu of 7 with card 413 on top gives {7, 13, 4}.
std::array<int, 3> strength(const Split& split) {
    const int highest = std::ranges::max(cardsOf(split), {}, [](int card) { return std::pair(rankOf(card), card); });
    return {split.niu(), rankOf(highest), highest / SUIT_STEP};
}

} // namespace

int Split::niu() const {
    if (points(three) % 10 != 0)
        return 0;
    // Cards 105 and 207 add up to 12, a niu of 2. A remainder of 0, as from 110 and 312, is the
    // best value and must not be mistaken for no niu.
    const int rest = points(two) % 10;
    return rest == 0 ? NIUNIU : rest;
}

Pieces newDeck() {
    Pieces deck;
    for (int suit = 1; suit <= SUITS; ++suit) {
        for (int rank = 1; rank <= RANKS; ++rank)
            deck.push_back(suit * SUIT_STEP + rank);
    }
    return deck;
}

Split bestSplit(const Pieces& hand) {
    Split split;
    for (std::size_t first = 0; first < hand.size(); ++first) {
        for (std::size_t second = first + 1; second < hand.size(); ++second) {
            split = {};
            for (std::size_t place = 0; place < hand.size(); ++place)
                (place == first || place == second ? split.two : split.three).push_back(hand[place]);
            // With three cards at a multiple of ten, the other two carry the whole hand's points
            // modulo ten, so the first hit is as good as a later one. Without a hit the last split
            // tried is returned, and its niu is 0.
            if (split.niu() > 0)
                return split;
        }
    }
    return split;
}

bool isNiuOf(const Split& split, const Pieces& hand) {
    return split.three.size() == 3 && std::ranges::is_permutation(cardsOf(split), hand) && split.niu() > 0;
}

bool beats(const Split& one, const Split& other) {
    return strength(one) > strength(other);
}

int payout(int niu) {
    if (niu == NIUNIU)
        return HIGHEST_PAYOUT;
    return niu >= FIRST_DOUBLE_NIU ? 2 : 1;
}

} // namespace vx::practice::niuniu
