#pragma once

#include <vector>

namespace vx::practice {

/// The codes of some cards or tiles.
using Pieces = std::vector<int>;

/// A hand as it is laid out on the table, group by group.
using Groups = std::vector<Pieces>;

/// Stands in for a card or tile that the reader may not see.
inline constexpr int FACE_DOWN = -1;

/// Takes pieces off the end of a deck or wall.
inline Pieces draw(Pieces& stock, int count) {
    Pieces drawn(stock.end() - count, stock.end());
    stock.erase(stock.end() - count, stock.end());
    return drawn;
}

} // namespace vx::practice
