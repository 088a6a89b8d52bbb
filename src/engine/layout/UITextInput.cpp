/*
 * Inputs take their look from a layout's text field, and the numeric one also limits the
 * characters and picks the keyboard.
 */
#include "engine/layout/UITextInput.h"

#include "engine/layout/Converter.h"

namespace vx {

UITextInput::UITextInput(const UISettings& settings) {
    Converter::applyTextField(*this, settings.layout);
}

void UITextInput::setTouchable(bool touchable) {
    TextInput::setTouchable(touchable);
    setEditable(touchable);
}

UINumberInput::UINumberInput(const UISettings& settings) : UITextInput(settings) {
    setRestrict("0-9.");
    setSoftKeyboard(SoftKeyboard::Number);
}

double UINumberInput::numValue() const {
    // Sections 0 to 1 of "1.2.3" are "1.2".
    return parseNumber(text().section('.', 0, 1));
}

} // namespace vx
