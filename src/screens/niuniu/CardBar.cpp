/*
 * Disposes of the old cards, places the new ones from left to right and realigns the pivot.
 */
#include "screens/niuniu/CardBar.h"

namespace vx {

void CardBar::layOut(const Hand& hand, const Spacing& spacing) {
    for (const auto& card : std::exchange(cards, {}))
        NNTile::Dispose(card);

    // Up is negative. Only the first group can be raised, since y returns to 0 after it.
    QPointF next(0, Card::getNiuValue(hand) == Card::NO_NIU ? 0 : -spacing.niuRaise);
    for (const auto& group : hand) {
        for (const int code : group) {
            const auto& card = cards.emplace_back(NNTile::Get(code));
            card->setTileBarPosition(next, spacing.cardScale);
            addChild(card);
            next.rx() += card->width() + spacing.betweenTiles;
        }
        next = {next.x() + spacing.betweenGroups, 0};
    }
    alignPivot();
}

} // namespace vx
