#pragma once

#include <QString>

namespace vx {

class Language;

/// A Solvarra tile: 11 to 19 circles, 21 to 29 bamboo, 31 to 39 characters, 41 to 44 winds, 45 to 47 dragons and the
/// joker. Any other code is a tile lying face down.
class Tile {
public:
    static constexpr int FACE_DOWN = -1;
    static constexpr int EAST_WIND = 41, WHITE_DRAGON = 47;
    static constexpr int JokerValue = 51;
    /// No set holds more tiles, so no discard pile does either.
    static constexpr int MOST_IN_A_SET = 144;

    constexpr explicit Tile(int code = FACE_DOWN) : code_(code) {}

    constexpr int code() const { return code_; }
    constexpr int rank() const { return code_ % 10; }
    constexpr bool isSuited() const { return code_ > 10 && code_ < 40 && rank() != 0; }
    constexpr bool isHonour() const { return code_ >= EAST_WIND && code_ <= WHITE_DRAGON; }
    constexpr bool isJoker() const { return code_ == JokerValue; }
    constexpr bool isValid() const { return isSuited() || isHonour() || isJoker(); }

    /// "3 Bamboo"
    QString GetReadableString(const Language& language) const;

    constexpr auto operator<=>(const Tile&) const = default;

private:
    int code_;
};

} // namespace vx
