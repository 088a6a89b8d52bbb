#pragma once

#include "client/model/Records.h"

#include <span>

namespace vx {

class Language;

/// A Niuniu playing card, whose code is its suit times 100 plus its rank. Any other code is a card lying face down.
class Card {
public:
    enum class Suit { Diamond = 1, Club, Heart, Spade };

    static constexpr int FACE_DOWN = -1;
    static constexpr int ACE = 1, JACK = 11, QUEEN = 12, KING = 13;
    static constexpr int NO_NIU = 0, NIUNIU = 10;
    static constexpr int BackFace = 80;

    constexpr explicit Card(int code = FACE_DOWN) : code_(code) {}

    constexpr int code() const { return code_; }
    constexpr Suit suit() const { return Suit(code_ / 100); }
    constexpr int rank() const { return code_ % 100; }
    constexpr bool isValid() const {
        return suit() >= Suit::Diamond && suit() <= Suit::Spade && rank() >= ACE && rank() <= KING;
    }

    /// The rank, but at most 10; nothing for a card lying face down.
    constexpr int points() const { return isValid() ? std::min(rank(), 10) : 0; }

    /// The card's frame in the clip of card pictures, counted from 0.
    constexpr int frame() const { return isValid() ? (int(suit()) - 1) * FRAMES_PER_SUIT + rank() - 1 : BackFace; }

    /// "Heart Q"
    QString GetReadableString(const Language& language) const;

    /// The sum of the cards' points.
    static int getCardValuesCount(std::span<const int> codes);

    /// From `NO_NIU` to `NIUNIU`, for the split as it is given: a better split is never looked for.
    static int getNiuValue(const Hand& hand);
    static QString getNiuValueStr(const Hand& hand, const Language& language);

    constexpr bool operator==(const Card&) const = default;

private:
    static constexpr int FRAMES_PER_SUIT = 20;

    int code_;
};

} // namespace vx
