/*
 * Holds the chosen tile back on a timer until shortly before the limit.
 */
#include "screens/solvarra/DiscardChoice.h"

#include "engine/base/Clock.h"

namespace vx {

namespace {

constexpr Seconds SHORTEST_WAIT = 30ms;

} // namespace

void DiscardChoice::open(Seconds timeLimit) {
    close();
    isOpen = true;
    gameData.playerDiscardTile.reset();
    gameData.maxChooseTimeInSec = timeLimit.count();
    gameData.startChooseTick = Clock::Obj().elapsed();
}

void DiscardChoice::choose(int tileCode) {
    if (!isOpen)
        return;
    // A change of mind replaces the tile and leaves the running timer alone.
    if (gameData.playerDiscardTile) {
        gameData.playerDiscardTile = tileCode;
        return;
    }
    const Seconds left = Seconds(gameData.maxChooseTimeInSec) - (Clock::Obj().elapsed() - gameData.startChooseTick);
    if (left <= Seconds::zero())
        return;

    gameData.playerDiscardTile = tileCode;
    // With a limit of 10 s and a choice after 4 s, 6 s are left and the tile waits 5 s. A choice
    // after 9.5 s goes out at once.
    if (const Seconds wait = left - SAFETY_MARGIN; wait > SHORTEST_WAIT)
        Clock::Obj().after(gameData.timerChooseDiscardTile, wait, [this] { send(); });
    else
        send();
}

void DiscardChoice::close() {
    isOpen = false;
    gameData.timerChooseDiscardTile.end();
}

void DiscardChoice::send() {
    gameData.SendRequestDiscardIn();
    // Closed before the signal, so that a listener may open the next choice.
    close();
    sent();
}

} // namespace vx
