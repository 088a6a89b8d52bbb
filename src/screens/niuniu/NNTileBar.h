#pragma once

#include "client/model/Card.h"
#include "engine/base/Signal.h"
#include "engine/layout/UIHolder.h"

namespace vx {

/// The player's own cards, of which he chooses three. The bar keeps its pivot at the middle of its cards. It only shows
/// and collects: the seat manager listens, and frames the dealer's cards.
class NNTileBar : public UIHolder {
public:
    using UIHolder::UIHolder;

    /// The bar shows other cards, or none.
    Signal<> laidOut;
    /// A tap has changed the choice.
    Signal<> cardTapped;
    /// The hint has run, whether or not it found three cards.
    Signal<> hinted;

    /// Whether taps choose cards.
    void setEnabled(bool enabled);

    void showTiles(const Hand& hand);
    void removeAllTilesAndAnimations();
    void hintFindNiuNiuAndAutoSelectTiles();

    /// The chosen cards in the order of their choice, and the others in the bar's order.
    std::vector<int> leftHandCardIds() const;
    std::vector<int> rightHandCardIds() const;
    /// All cards in the bar's order, as one group.
    Hand getCurrentHandTileValues() const;
    int tilesCount() const;

    /// The cards as they lie, at the bar's own scale and taking no touches.
    std::shared_ptr<DisplayObject> copyOfCards() const;
};

} // namespace vx
