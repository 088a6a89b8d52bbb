/*
 * Sets up the panel, message and OK button that derived forms build on, and can enlarge them for a
 * long message. `growToFitMessage` measures how much the text overflows, and `growBy` applies the
 * growth to all three parts.
 */
#include "client/widgets/MessageForm.h"

#include "client/config/Language.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/RenderEngine.h"

namespace vx {

namespace {

constexpr double TEXT_MARGIN = 20;
constexpr double STAGE_MARGIN = 16;

} // namespace

void MessageForm::declareParts(PartBinder& parts) {
    parts.bind("popupBg", popupBg);
    parts.bind("descLabel", descLabel);
    parts.bind("okButton", okButton);
}

void MessageForm::built() {
    // The login screen's atlas, which the dialogs share, goes while the lobby is in front.
    RenderEngine::Obj().prepareToDraw(settings().textureSource.atlas);
    descLabel->setTouchable(false);
    descLabel->useDefaultShadow();
    labelButton(*okButton, "ok");
}

void MessageForm::labelButton(VxButton& button, const QString& textKey) {
    button.setFontName(Language::VX_NIUNIU());
    button.useDefaultShadow();
    button.setText(Language::Obj().text(textKey, LetterCase::Upper));
}

void MessageForm::applyFont(MessageFont font) {
    descLabel->textField()->setFont(font == MessageFont::Game ? Language::VX_NIUNIU() : Language::VX_NATIVEFONT);
}

void MessageForm::growToFitMessage() {
    TextField& field = *descLabel->textField();
    // Scaled text would hide the overflow, so the text is measured at its full size and scaling is
    // then restored.
    field.setAutoScale(false);
    const double overflow = field.textBounds().height() - field.height();
    field.setAutoScale(true);
    if (overflow <= 0)
        return;

    // On a stage of 600 a panel of 300 has room for 268. An overflow of 50 grows it by 70, one of
    // 400 by just 268, and auto-scaling shrinks the rest.
    const double room = DeviceInfo::StageHeight() - 2 * STAGE_MARGIN - popupBg->height();
    growBy(std::trunc(std::min(overflow + TEXT_MARGIN, room)));
}

void MessageForm::growBy(double growth) {
    // The same growth for each part keeps the button's distance from the text and the panel's
    // edge.
    descLabel->setTextHeight(descLabel->textField()->height() + growth);
    okButton->setY(okButton->y() + growth);
    popupBg->setHeight(popupBg->height() + growth);
}

} // namespace vx
