/*
 * Centres a form's parts on the stage and swaps the form with the screen and menu layers. `built`
 * arranges the parts, `showFullScreen` adds the form to the top layer and hides the other two, and
 * `Close` undoes both before it calls `closed`.
 */
#include "client/session/FullScreenForm.h"

#include "client/config/Language.h"
#include "client/session/Director.h"
#include "client/widgets/ViewSettings.h"
#include "engine/platform/DeviceInfo.h"

#include <cmath>

namespace vx {

namespace {

constexpr double CLOSE_TOUCH_SIZE = 80;

} // namespace

FullScreenForm::FullScreenForm(const QString& layout, QString titleKey)
    : UIHolder(viewSettings(layout)), titleKey(std::move(titleKey)) {}

void FullScreenForm::declareParts(PartBinder& parts) {
    parts.bind("bg", bg);
    parts.bind("titleLabel", titleLabel);
    parts.bind("closeButton", closeButton);
}

void FullScreenForm::showCaption(PartBinder& parts, const QString& name, const QString& key) {
    parts.show<UILabel>(name)->setText(Language::Obj().text(key));
}

void FullScreenForm::built() {
    titleLabel->setText(Language::Obj().text(titleKey, LetterCase::Upper));

    // A stage of 1001 and a backdrop of 760 give 120.5, cut to a shift of 120. The backdrop must
    // still have its layout width here, so it is stretched only afterwards.
    const double shift = std::trunc((DeviceInfo::StageWidth() - bg->width()) / 2);
    for (const auto& child : children())
        child->setX(child->x() + shift);
    bg->strechFullScreenOpaque();

    // Set in stage coordinates after the loop, which would otherwise shift the button too.
    closeButton->setPosition(DeviceInfo::StageWidth() - 2 * closeButton->width(), closeButton->height());
    closeButton->setHitArea(CLOSE_TOUCH_SIZE, CLOSE_TOUCH_SIZE);
    closeButton->clickTap.connect(lifetime(), [this] { Close(); });
    closeWith(*closeButton);
}

void FullScreenForm::showFullScreen() {
    Director::instance().TopLayer().addChild(shared(this));
    Director::instance().showMenuAndScreenLayers(false);
}

void FullScreenForm::Close() {
    if (!parent())
        return;
    removeFromParent();
    Director::instance().showMenuAndScreenLayers(true);
    closed();
}

} // namespace vx
