#pragma once

#include "client/protocol/GameScreenData.h"
#include "screens/solvarra/UIDiceLocation.h"

namespace vx {

/// Times the throw that chooses the dealer: the dice drop, and then rest for a while on their total.
class DiceRoll {
public:
    DiceRoll(UIDiceLocation& dice, GameScreenData& gameData) : dice(dice), gameData(gameData) {}

    /// Gives the dealer's user id. A roll that is stopped does not finish.
    Signal<int> finished;

    /// The position counts from 1; anything less only stops the dice. They show the random number where that points at
    /// the same seat, and else the position.
    void playDiceAnimation(int lastDealerPosition, int userId, int randomNumber);
    void stop();

private:
    void stepLater();
    void step();

    UIDiceLocation& dice;
    GameScreenData& gameData;
    Lifetime rolling;
};

} // namespace vx
