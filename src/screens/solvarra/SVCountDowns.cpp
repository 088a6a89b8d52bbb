/*
 * Runs two count-downs that write to one label, each ticking once a second. The seconds left and
 * the timers belong to the game data; a CountDown only refers to them. Starting one first stops
 * both, and a tick that reaches zero stops its own.
 */
#include "screens/solvarra/SVCountDowns.h"

#include "client/config/Language.h"
#include "engine/base/Clock.h"
#include "engine/base/Text.h"

namespace vx {

SVCountDowns::SVCountDowns(UIActionNotice& label, GameScreenData& gameData)
    : label(label),
      newGame{"newgamecountdown", gameData.newGameCountDownDuration, gameData.newGameCountDownTimer},
      merge{"delaytablemerging", gameData.delayResultCountDownDuration, gameData.delayTableMergeCountDownTimer} {}

void SVCountDowns::stopAll() {
    stop(newGame);
    stop(merge);
}

void SVCountDowns::start(const CountDown& countDown, int seconds) {
    // Stored even when nothing starts: a running count-down goes from 0 to -1 at its next tick and
    // stops.
    countDown.secondsLeft = std::max(seconds, 0);
    if (seconds <= 0)
        return;
    stopAll();
    show(countDown);
    Clock::Obj().every(countDown.timer, 1s, [this, &countDown] { tick(countDown); });
}

void SVCountDowns::tick(const CountDown& countDown) {
    if (--countDown.secondsLeft > 0)
        return show(countDown);
    // The label is hidden before the signal goes out, so a text that a listener then shows is not
    // wiped away.
    stop(countDown);
    if (&countDown == &merge)
        mergeIsDue();
}

void SVCountDowns::show(const CountDown& countDown) {
    label.show(fillPlaceholder(Language::Obj().text(countDown.textKey), "seconds", numberText(countDown.secondsLeft)));
}

void SVCountDowns::stop(const CountDown& countDown) {
    // The label is left alone if this count-down is not running, as it may be showing something
    // else.
    if (countDown.timer.isInUse())
        label.hide();
    countDown.timer.end();
}

} // namespace vx
