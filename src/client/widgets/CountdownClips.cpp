/*
 * Turns passed time into a clip frame: `advanceTime` adds up the seconds and passes their share of
 * the total to `showProgress`.
 */
#include "client/widgets/CountdownClips.h"

#include "client/widgets/ViewSettings.h"
#include "engine/base/Numbers.h"

namespace vx {

void UIAutoTickLabel::startTick(double seconds) {
    stopTick();
    total = seconds;
    jumpToFrame(0);
}

void UIAutoTickLabel::stopTick() {
    elapsed = 0;
    stop();
}

void UIAutoTickLabel::advanceTime(double seconds) {
    elapsed += seconds;
    // A total of 0 hides the clip at the first call and never reaches the division.
    if (elapsed < total)
        showProgress(elapsed / total);
    else
        setVisible(false);
}

void UIAutoTickLabel::showProgress(double ratio) {
    // With 20 frames, a ratio of 0.25 gives frame 5, or 15 in reverse.
    jumpToFrame(toInt32((reverseAnimation ? 1 - ratio : ratio) * totalFrames()));
}

UIRoundTimerClip1::UIRoundTimerClip1(const UISettings& settings)
    : UIAutoTickLabel(withAtlas(settings, "roundTimer1")) {}

UITimeClip::UITimeClip(const UISettings& settings) : UIAutoTickLabel(withAtlas(settings, "timeClip")) {}

} // namespace vx
