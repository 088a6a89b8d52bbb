#pragma once

#include "engine/layout/UIHolder.h"
#include "screens/niuniu/NNTile.h"

namespace vx {

/// A row of pooled cards, laid out group by group. It keeps its pivot at the middle of its cards.
class CardBar : public UIHolder {
public:
    using UIHolder::UIHolder;

    const std::vector<std::shared_ptr<NNTile>>& tiles() const { return cards; }
    int tilesCount() const { return int(cards.size()); }

protected:
    struct Spacing {
        double cardScale;
        /// Negative for cards that overlap.
        double betweenTiles;
        /// Added between the three and the two.
        double betweenGroups;
        /// How far the three stand above the two when they make a niu.
        double niuRaise;
    };

    /// Replaces the cards.
    void layOut(const Hand& hand, const Spacing& spacing);

private:
    std::vector<std::shared_ptr<NNTile>> cards;
};

} // namespace vx
