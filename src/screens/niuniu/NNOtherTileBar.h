#pragma once

#include "client/model/Card.h"
#include "engine/layout/UIHolder.h"

namespace vx {

/// Another player's cards: face down while the hand runs, and split at its end. The bar keeps its pivot at the middle
/// of its cards.
class NNOtherTileBar : public UIHolder {
public:
    using UIHolder::UIHolder;

    /// So many cards face down; none empties the bar.
    void ShowTiles(int count);
    /// Ignores a hand without groups.
    void showFinishedTile(const Hand& hand, bool isMucked = false);

    /// What `showFinishedTile` shows; empty otherwise.
    const Hand& revealedHand() const;
    int tilesCount() const;
};

} // namespace vx
