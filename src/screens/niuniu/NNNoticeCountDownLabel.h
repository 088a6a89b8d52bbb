#pragma once

#include "client/widgets/CountdownClips.h"
#include "engine/base/Clock.h"
#include "engine/layout/UILabel.h"

namespace vx {

/// The table's count-down: whole seconds inside a ring. The ring asks for frames only while it is on the stage.
class NNNoticeCountDownLabel : public UILabel {
public:
    using UILabel::UILabel;

    /// Shows one second less at once, and hides at zero. The callback runs when `earlierOffset` seconds are left; a
    /// count-down that is stopped or replaced before then drops it.
    void startNoticeCountdown(double seconds, Callback<> onComplete = {}, int earlierOffset = 0);
    void stopAndHide();

private:
    void declareParts(PartBinder& parts) override { parts.bind("timeClip", timeClip); }
    void built() override;
    void tick();
    void turnRingWhileShown();

    Part<UITimeClip> timeClip;
    int secondsLeft = 0;
    int completeAt = 0;
    Callback<> onComplete;
    Milliseconds ringTime{};
    Lifetime counting;
    Lifetime turning;
};

} // namespace vx
