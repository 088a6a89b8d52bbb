#pragma once

#include "engine/base/Numbers.h"

#include <QStringList>

namespace vx {

/// What a player may do in his betting turn, given his chips and the table's two amounts.
struct BetOffer {
    /// How an amount is offered: as a plain bet where it only matches the call, or else on the slider.
    enum class Kind { Bet, Raise, AllIn };

    BetOffer() = default;
    BetOffer(double playerChips, double lowestBetAmount, double lowestRaiseAmount);

    Cents chips;
    /// The amount of the call button, and of the bet button.
    Cents call;
    /// The least that a raise may be. The most is all the chips.
    Cents minimum;
    bool canCheck = true;
    bool canCall = false;

    /// The whole-cent amount within the bounds that is nearest to the value.
    Cents limit(double value) const;
    Kind kindOf(Cents amount) const;
    /// The keys of the words that the action notice lists.
    QStringList choices() const;
};

} // namespace vx
