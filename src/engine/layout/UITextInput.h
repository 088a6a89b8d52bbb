#pragma once

#include "engine/display/TextInput.h"
#include "engine/layout/UISettings.h"

namespace vx {

/// A text input sized, styled and placed by the text field of a layout node.
class UITextInput : public TextInput {
public:
    explicit UITextInput(const UISettings& settings = {});

    /// An input that cannot be touched cannot be edited either.
    void setTouchable(bool touchable) override;
};

/// An input that takes only digits and the point.
class UINumberInput : public UITextInput {
public:
    explicit UINumberInput(const UISettings& settings = {});

    /// Whatever follows a second point is ignored. An empty input is 0, and a lone point is not a number.
    double numValue() const;
};

} // namespace vx
