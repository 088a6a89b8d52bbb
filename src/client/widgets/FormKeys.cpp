/*
 * Turns a key into a tap on the button named for it, and returns false where no tap could land.
 */
#include "client/widgets/FormKeys.h"

#include "engine/display/Stage.h"

namespace vx {

bool FormKeys::answerKey(const KeyEvent& event) {
    const auto button = (event.key == Qt::Key_Escape ? escapeButton : enterButton).lock();
    Stage* stage = button ? button->stage() : nullptr;
    if (!stage || !button->isInteractive())
        return false;
    // The middle stands for the whole button. A hit on a part inside the button counts; one on
    // something covering it does not.
    const QPointF middle = button->boundsIn(*stage).center();
    const DisplayObject* reached = stage->hitTest(middle);
    if (!reached || !button->contains(*reached))
        return false;
    button->clickTap(
        {button.get(),
         {.phase = TouchPhase::Ended, .position = middle, .previousPosition = middle, .target = button.get()}});
    return true;
}

} // namespace vx
