/*
 * Joins a text input to a plate and a second plate that shows the focus. `declareParts` has to
 * bind all three before `setUp` connects them or `place` moves them.
 */
#include "screens/login/LoginField.h"

#include "client/config/Language.h"

namespace vx {

namespace {

constexpr double TEXT_INSET = 30;

} // namespace

void LoginField::declareParts(PartBinder& parts, const QString& inputName, const QString& subject) {
    parts.bind(inputName, input);
    parts.bind(subject + "Bg", plate);
    parts.bind(subject + "FocusBg", focusPlate);
    input->setPrompt(Language::Obj().text(subject));
}

void LoginField::setUp(Lifetime& lifetime) {
    // It lies where the plate does, so it lets touches through for the tap that focuses the input.
    focusPlate->setTouchable(false);
    input->focusIn.connect(lifetime, [this] { focusPlate->setVisible(true); });
    input->focusOut.connect(lifetime, [this] { focusPlate->setVisible(false); });
    plate->signals().clickTap.connect(lifetime, [this] { input->setFocus(); });
}

void LoginField::place(double left, double width) {
    for (const auto& image : {plate, focusPlate}) {
        image->setX(left);
        image->setWidth(width);
    }
    // With a left of 100 and a width of 300, the input runs from 130 to 370.
    input->setX(left + TEXT_INSET);
    input->setWidth(width - 2 * TEXT_INSET);
}

} // namespace vx
