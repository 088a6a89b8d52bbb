/*
 * Shows the frame of its language and, once built, either the highlight or the shade, by whether
 * that language is current at that moment.
 */
#include "screens/login/UILanguageButton.h"

namespace vx {

namespace {

constexpr double HIT_SIZE = 80;

} // namespace

void UILanguageButton::declareParts(PartBinder& parts) {
    parts.bind("shade", shade);
    parts.bind("highlight", highlight);
}

void UILanguageButton::built() {
    VxButton::built();
    jumpToFrame(int(id));
    highlight->setVisible(id == Language::langId());
    shade->setVisible(!highlight->visible());
    setHitArea(HIT_SIZE, HIT_SIZE);
}

} // namespace vx
