/*
 * Counts whole seconds down in its text while a clip turns the ring, on two lifetimes: one for the
 * count and one for the frames. Leaving the stage ends only the frames, so the count and its
 * callback go on, and the ring catches up on return.
 */
#include "screens/niuniu/NNNoticeCountDownLabel.h"

#include "engine/base/Numbers.h"

namespace vx {

void NNNoticeCountDownLabel::built() {
    setTouchable(false);
    stopAndHide();
    addedToStage.connect(lifetime(), [this] { turnRingWhileShown(); });
    removedFromStage.connect(lifetime(), [this] { turning.end(); });
}

void NNNoticeCountDownLabel::startNoticeCountdown(double seconds, Callback<> callback, int earlierOffset) {
    stopAndHide();
    secondsLeft = std::max(0, toInt32(seconds));
    completeAt = earlierOffset;
    onComplete = std::move(callback);

    setVisible(true);
    timeClip->setVisible(true);
    timeClip->startTick(secondsLeft);
    ringTime = Clock::Obj().elapsed();
    turnRingWhileShown();
    Clock::Obj().every(counting, 1s, [this] { tick(); });
    // The first tick comes at once: a start at 10 shows 9, and a start at 1 hides within this
    // call.
    tick();
}

void NNNoticeCountDownLabel::stopAndHide() {
    counting.end();
    turning.end();
    onComplete.cancel();
    timeClip->stopTick();
    setText({});
    setVisible(false);
}

void NNNoticeCountDownLabel::tick() {
    // Holds again on later ticks, hence `callOnce`. From 10 with an offset of 3, the callback runs
    // at 3 and the text goes on to 1.
    if (--secondsLeft <= completeAt)
        onComplete.callOnce();
    if (secondsLeft > 0)
        setText(numberText(secondsLeft));
    else
        stopAndHide();
}

void NNNoticeCountDownLabel::turnRingWhileShown() {
    turning.end();
    if (!isShown())
        return;
    Clock::Obj().everyFrame(turning, [this](double) {
        const Milliseconds now = Clock::Obj().elapsed();
        timeClip->advanceTime(Seconds(now - std::exchange(ringTime, now)).count());
    });
}

} // namespace vx
