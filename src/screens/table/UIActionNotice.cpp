/*
 * Fits the plate to each new text and centres it on the stage's middle.
 */
#include "screens/table/UIActionNotice.h"

#include "engine/platform/DeviceInfo.h"

namespace vx {

void UIActionNotice::built() {
    setX(DeviceInfo::StageWidth() / 2.0);
    setTouchable(false);
    hide();
}

void UIActionNotice::setText(const QString& text) {
    constexpr double MARGIN = 15;
    UILabel::setText(text);
    bg->setWidth(std::round(textWidth() + 2 * MARGIN));
    // A text 100 wide gets a plate of 130 at -65.
    bg->setX(-bg->width() / 2);
}

void UIActionNotice::show(const QString& text) {
    setText(text);
    setVisible(true);
}

} // namespace vx
