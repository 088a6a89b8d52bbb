#pragma once

#include "screens/niuniu/CardBar.h"

namespace vx {

/// Another player's cards: face down while the hand runs, and split at its end.
class NNOtherTileBar : public CardBar {
public:
    using CardBar::CardBar;

    /// So many cards face down; none empties the bar.
    void ShowTiles(int count);
    /// Ignores a hand without groups.
    void showFinishedTile(const Hand& hand, bool isMucked = false);

    /// What `showFinishedTile` shows; empty otherwise.
    const Hand& revealedHand() const { return revealed; }

private:
    void built() override;
    void show(const Hand& hand);

    Hand revealed;
};

} // namespace vx
