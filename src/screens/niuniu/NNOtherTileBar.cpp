/*
 * Lays out another player's cards in one fixed layout, as a row of backs or as a split hand, and
 * remembers only the split hand.
 */
#include "screens/niuniu/NNOtherTileBar.h"

namespace vx {

void NNOtherTileBar::built() {
    setTouchable(false);
}

void NNOtherTileBar::ShowTiles(int count) {
    revealed.clear();
    show({std::vector(std::max(count, 0), Card::FACE_DOWN)});
}

void NNOtherTileBar::showFinishedTile(const Hand& hand, bool isMucked) {
    if (hand.empty())
        return;
    revealed = hand;
    show(revealed);
    // A mucked hand keeps its split layout but shows backs; `revealed` still holds the real cards.
    if (isMucked) {
        for (const auto& card : tiles())
            card->setValue(Card::FACE_DOWN);
    }
}

void NNOtherTileBar::show(const Hand& hand) {
    layOut(hand, {.cardScale = 1, .betweenTiles = -43.5, .betweenGroups = 13.5, .niuRaise = 10});
}

} // namespace vx
