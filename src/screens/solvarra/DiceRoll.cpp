/*
 * Runs the throw as a chain of single timers: each step() draws one stage and books the next. Its
 * progress lives in the table's game data.
 */
#include "screens/solvarra/DiceRoll.h"

#include "client/config/SoundManager.h"
#include "engine/base/Clock.h"

namespace vx {

namespace {

constexpr Seconds DROP_STEP = 50ms;
constexpr Seconds REST = 2s;

} // namespace

void DiceRoll::playDiceAnimation(int lastDealerPosition, int userId, int randomNumber) {
    stop();
    if (lastDealerPosition <= 0)
        return;
    // The subtraction is done in 64 bits so that extreme numbers cannot overflow.
    const bool goesRoundOnce = qint64(randomNumber) - lastDealerPosition == SEATS_PER_TABLE;
    gameData.curStopDiceId = goesRoundOnce ? randomNumber : lastDealerPosition;
    gameData.lastDealerUserId = userId;
    gameData.curDiceAnimationFrame = 1;
    gameData.diceAnimationDelay = DROP_STEP;
    // The first step() draws frame 1 again, so that frame stays for two steps of 50 ms.
    dice.changeDropAnimation(1);
    dice.setVisible(true);
    SoundManager::Play(SoundManager::SND_THROW_DICE);
    stepLater();
}

void DiceRoll::stop() {
    rolling.end();
    // The sound may be another table's unless these dice are out.
    if (dice.visible())
        SoundManager::Stop(SoundManager::SND_THROW_DICE);
    dice.setVisible(false);
}

void DiceRoll::stepLater() {
    Clock::Obj().after(rolling, gameData.diceAnimationDelay, [this] { step(); });
}

void DiceRoll::step() {
    if (gameData.curDiceAnimationFrame <= UIDiceLocation::DROP_ANIMATION_COUNT) {
        dice.changeDropAnimation(gameData.curDiceAnimationFrame++);
        stepLater();
    } else if (gameData.curStopDiceId > 0) {
        // The -1 left behind marks the total as shown, so the step after the rest ends the roll.
        dice.changeDice(std::exchange(gameData.curStopDiceId, -1));
        gameData.diceAnimationDelay = REST;
        stepLater();
    } else {
        // Stopping comes first, so that a listener may start a new roll without having it stopped
        // here.
        stop();
        finished(gameData.lastDealerUserId);
    }
}

} // namespace vx
