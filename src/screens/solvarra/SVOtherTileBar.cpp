/*
 * Keeps a holding of tiles and draws its revealed groups, largely by way of setHolding, which the
 * other changes end in. It rebuilds the row from nothing, so a holding without groups leaves a
 * hidden bar with a count alone.
 */
#include "screens/solvarra/SVOtherTileBar.h"

#include "screens/solvarra/SVTile.h"

namespace vx {

namespace {

constexpr QSizeF TILE_SIZE(21, 30);
constexpr double SPACE_BETWEEN_TILES = 0.2;
constexpr double SPACE_BETWEEN_SPLIT_TILEGROUP = 3;
constexpr double REVEALED_SCALE = 1.8;

} // namespace

void SVOtherTileBar::built() {
    setTouchable(false);
    setVisible(false);
}

void SVOtherTileBar::setHolding(Holding holding) {
    holding_ = std::move(holding);
    removeChildren();
    double left = 0;
    for (const auto& group : holding_.revealed) {
        for (const int code : group) {
            const auto tile = add<SVTile>(code);
            tile->setSize(TILE_SIZE.width() * REVEALED_SCALE, TILE_SIZE.height() * REVEALED_SCALE);
            // The running offset is unscaled and is scaled only here: the second tile starts at
            // 21.2 * 1.8 = 38.16.
            tile->setX(left * REVEALED_SCALE);
            left += TILE_SIZE.width() + SPACE_BETWEEN_TILES;
        }
        left += SPACE_BETWEEN_SPLIT_TILEGROUP;
    }
    setVisible(showFinishedTiles());
    // Sent last, since SVSeat measures the finished row to place it.
    changed();
}

void SVOtherTileBar::showFinishedTile(Hand hand, bool isMucked) {
    if (hand.empty())
        return;
    if (hand.size() == 1)
        std::ranges::sort(hand.front());
    int count = 0;
    for (auto& group : hand) {
        count += int(group.size());
        // A mucked hand keeps its groups and count, so it still counts as revealed.
        if (isMucked)
            std::ranges::fill(group, Tile::FACE_DOWN);
    }
    setHolding({std::move(hand), count});
}

void SVOtherTileBar::appendTile() {
    if (showFinishedTiles())
        ShowTiles(tilesCount() + 1);
}

// Groups are kept from the front and the one that crosses the limit is cut: 3, 3 and 4 tiles with
// keep 5 leave 3 and 2. Keeping 0 leaves no group, which hides the bar.
void SVOtherTileBar::removeTile(int keep) {
    if (!showFinishedTiles() || tilesCount() <= keep)
        return;
    Holding kept;
    for (auto group : holding_.revealed) {
        if (kept.count >= keep)
            break;
        group.resize(std::min(int(group.size()), keep - kept.count));
        kept.count += int(group.size());
        kept.revealed.push_back(std::move(group));
    }
    setHolding(std::move(kept));
}

} // namespace vx
