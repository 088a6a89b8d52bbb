#pragma once

#include "engine/base/Signal.h"
#include "screens/niuniu/CardBar.h"
#include "screens/niuniu/CardChoice.h"

namespace vx {

/// The player's own cards, of which he chooses three. It only shows
/// and collects: the seat manager listens, and frames the dealer's cards.
class NNTileBar : public CardBar {
public:
    using CardBar::CardBar;

    /// The bar shows other cards, or none.
    Signal<> laidOut;
    /// A tap has changed the choice.
    Signal<> cardTapped;
    /// The hint has run, whether or not it found three cards.
    Signal<> hinted;

    /// Whether taps choose cards.
    void setEnabled(bool enabled);

    void showTiles(const Hand& hand);
    /// Shows a hand dealt now: its cards fall into their places one after the other, and each takes taps once there.
    void dealTiles(const Hand& hand);
    void removeAllTilesAndAnimations();
    void hintFindNiuNiuAndAutoSelectTiles();

    /// The chosen cards in the order of their choice, and the others in the bar's order.
    std::vector<int> leftHandCardIds() const;
    std::vector<int> rightHandCardIds() const;
    /// All cards in the bar's order, as one group.
    Hand getCurrentHandTileValues() const;

    /// The cards as they lie, at the bar's own scale and taking no touches.
    std::shared_ptr<DisplayObject> copyOfCards() const;

private:
    void built() override;
    void toggle(const DisplayObject* touched);
    void raiseChosenCards();

    CardChoice choice;
    UIInteractiveObjectSignalSet signals{*this};
};

} // namespace vx
