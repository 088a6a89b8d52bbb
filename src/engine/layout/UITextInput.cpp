#include "engine/layout/UITextInput.h"

#include "engine/layout/Converter.h"

namespace vx {

UITextInput::UITextInput(const UISettings& settings) {
    const LayoutPtr node = Converter::getLayoutTextField(settings.layout);
    if (!node)
        return;
    TextInput::setWidth(node->width());
    TextInput::setHeight(node->height());
    setText(node->getProperty("text").text());
    setMultiline(node->getProperty("multiline").truthy());
    setFormat(Converter::getTextFormat(*node));
    Converter::resetTransform(*this, *settings.layout);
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
    return parseNumber(text().section('.', 0, 1));
}

} // namespace vx
