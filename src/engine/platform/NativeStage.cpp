/*
 * Keeps the state of the surface and tells listeners of changes. Each setter stores the new value
 * before it emits, so a listener that reads the stage sees the new state; setting the same value
 * again emits nothing.
 */
#include "engine/platform/NativeStage.h"

#include "engine/base/Runtime.h"

namespace vx {

NativeStage& NativeStage::Obj() {
    return Runtime::get<NativeStage>();
}

void NativeStage::resize(QSize size) {
    if (!size.isEmpty() && size != std::exchange(size_, size))
        resized();
}

void NativeStage::setActive(bool value) {
    if (value != std::exchange(active, value))
        (active ? activated : deactivated)();
}

bool NativeStage::pressKey(Qt::Key key) const {
    // Listeners share this one object, so a mark that one leaves is read below.
    KeyPress press{key};
    keyDown(press);
    return press.consumed;
}

void NativeStage::setCursor(MouseCursor cursor) {
    if (cursor != std::exchange(cursor_, cursor))
        cursorChanged();
}

void ChangeMouseCursorArrow() {
    NativeStage::Obj().setCursor(MouseCursor::Arrow);
}

void ChangeMouseCursorButton() {
    NativeStage::Obj().setCursor(MouseCursor::Button);
}

} // namespace vx
