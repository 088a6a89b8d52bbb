/*
 * Shows a table's count-down as a shrinking bar, driven by a mirror that `follow` sets up.
 */
#include "screens/table/summary/SVCurrentPlayerCountDown.h"

#include "client/widgets/ViewSettings.h"

namespace vx {

SVPlayerTimeBar::SVPlayerTimeBar(const UISettings& settings) : UIAutoTickLabel(withAtlas(settings, "playerTimeBar")) {
    reverseAnimation = true;
}

void SVCurrentPlayerCountDown::declareParts(PartBinder& parts) {
    parts.show<UIImage>("playerTimeBarBackground");
    parts.bind("playerTimeBar", playerTimeBar);
}

void SVCurrentPlayerCountDown::follow(TableStatus& status) {
    mirror.emplace(*this, status, [this](std::optional<double> progress) {
        setVisible(progress.has_value());
        if (!progress)
            return;
        // At 1 only the bar goes; its groove stays until the count-down is stopped.
        playerTimeBar->setVisible(*progress < 1);
        playerTimeBar->showProgress(*progress);
    });
    // The mirror holds a reference to the status, so it must go when this lifetime ends.
    lifetime().onEnd([this] { mirror.reset(); });
}

} // namespace vx
