#pragma once

#include "screens/niuniu/NNChipStack.h"
#include "screens/niuniu/NNNiuLabel.h"
#include "screens/niuniu/NNOtherTileBar.h"
#include "screens/niuniu/NNSeat.h"

namespace vx {

/// A seat with all that lies before it on the table. The parts are children of the seat manager, each in its own layer.
class NNPlace {
public:
    Part<NNSeat> seat;
    Part<NNOtherTileBar> otherTileHolder;
    Part<NNChipStack> chipStack;
    Part<NNNiuLabel> niuAmountLabel;
    Part<UILabel> winOrLoseLabel;
    Part<UILabel> dealerFlag;
    Part<UILabel> toolTip;

    void declareParts(PartBinder& parts, int localSeat);
    /// Moves the whole place sideways from where the layout has it, and makes that its home.
    void settle(double shift);
    /// Only the bottom place has two looks: the player's own leaves the middle to his cards.
    void arrangeForPlayer(double seatX, QPointF cards);
    void arrangeForOthers();

    void showSnatchChoice(SnatchChoice choice);
    /// The amount flies in, and the niu label takes the colour of the outcome.
    void showResult(const PlayerGameFinishData& result, const QString& currencySymbol);
    /// Takes everything off the table, but leaves the seat alone.
    void clear();

private:
    std::array<DisplayObject*, 7> parts() const;

    std::array<QPointF, 7> homes;
    double resultY = 0;
    Lifetime animations;
};

} // namespace vx
