#pragma once

#include "engine/layout/UIImage.h"

namespace vx {

/// A clip whose frame shows how far a count-down has run. It never moves by itself: its owner calls `advanceTime`.
class UIAutoTickLabel : public UIImageClip {
public:
    explicit UIAutoTickLabel(const UISettings& settings) : UIImageClip(settings) {}

    /// Whether the frames run from the last to the first.
    bool reverseAnimation = false;

    /// Starts again at frame 0. Showing the clip is left to its owner.
    void startTick(double seconds);
    /// Forgets the time that has passed. The frame stays.
    void stopTick();

    /// Hides the clip once the time is up.
    void advanceTime(double seconds) override;
    /// Shows the frame for this share of the time, from 0 to 1, for an owner that keeps the time itself.
    void showProgress(double ratio);

private:
    double elapsed = 0;
    double total = 0;
};

/// The small ring of a turn notice. Its layout node is `sequence: roundTimer1, atlas: roundTimer1`.
class UIRoundTimerClip1 : public UIAutoTickLabel {
public:
    explicit UIRoundTimerClip1(const UISettings& settings);
};

/// The ring of a table's count-down. Its layout node is `sequence: timeClip, atlas: timeClip`.
class UITimeClip : public UIAutoTickLabel {
public:
    explicit UITimeClip(const UISettings& settings);
};

} // namespace vx
