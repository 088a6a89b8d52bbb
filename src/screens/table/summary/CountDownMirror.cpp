/*
 * Hands the count-down's progress to a callback: at once, whenever the status changes or the view
 * enters the stage, and then on each frame while time is left.
 */
#include "screens/table/summary/CountDownMirror.h"

#include "engine/display/DisplayObject.h"
#include "screens/table/TableStatus.h"

namespace vx {

CountDownMirror::CountDownMirror(DisplayObject& view, TableStatus& status, Show show)
    : view(view), status(status), show(std::move(show)) {
    status.changed.connect(listening, [this] { restart(); });
    view.addedToStage.connect(listening, [this] { restart(); });
    view.removedFromStage.connect(listening, [this] { frames.end(); });
    restart();
}

void CountDownMirror::restart() {
    // Ends the earlier frame callback first, so that repeated changes never leave two running.
    frames.end();
    if (!view.stage() || !showProgress())
        return;
    Clock::Obj().everyFrame(frames, [this](double) {
        // The callback is shown the final 1 before the frames end.
        if (!showProgress())
            frames.end();
    });
}

bool CountDownMirror::showProgress() {
    const std::optional<double> progress = status.countDownProgress();
    show(progress);
    return progress && *progress < 1;
}

} // namespace vx
