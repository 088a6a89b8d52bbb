/*
 * Sets a tab's width by laying out the background and the text on every frame in turn.
 */
#include "screens/lobby/list/FilterTab.h"

#include "engine/layout/UITextField.h"

namespace vx {

namespace {

constexpr double TEXT_INSET = 16;

} // namespace

void FilterTab::built() {
    VxButton::built();
    setScaleWhenDown(1);
}

void FilterTab::setTabWidth(double width) {
    // Laying out a frame means jumping to it, so the one on show is kept and restored.
    const int shown = currentFrame();
    for (int frame = 0; frame < totalFrames(); ++frame) {
        jumpToFrame(frame);
        DisplayObject& background = *childAt(0);
        background.setWidth(width);
        background.setX(background.x() - background.bounds().left()); // A mirrored one hangs from its right edge.
        textField()->setX(TEXT_INSET);
        setTextWidth(width - 2 * TEXT_INSET);
    }
    jumpToFrame(shown);
}

} // namespace vx
