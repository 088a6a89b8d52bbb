#pragma once

#include "client/protocol/GameScreenData.h"
#include "screens/table/UIActionNotice.h"

namespace vx {

/// The count-downs between hands: to the next hand, and to the merging of a tournament's tables. They share one label,
/// so starting either stops the other.
class SVCountDowns {
public:
    SVCountDowns(UIActionNotice& label, GameScreenData& gameData);

    /// The count-down to the merge has run out by itself.
    Signal<> mergeIsDue;

    /// With no seconds, these start nothing, and their running count-down ends at its next tick.
    void countToNewGame(int seconds) { start(newGame, seconds); }
    void countToMerge(int seconds) { start(merge, seconds); }

    void stopCountingToNewGame() { stop(newGame); }
    void stopAll();

private:
    struct CountDown {
        const char* textKey;
        int& secondsLeft;
        Lifetime& timer;
    };

    void start(const CountDown& countDown, int seconds);
    void tick(const CountDown& countDown);
    void show(const CountDown& countDown);
    void stop(const CountDown& countDown);

    UIActionNotice& label;
    CountDown newGame;
    CountDown merge;
};

} // namespace vx
