#pragma once

#include "engine/layout/UIButton.h"

namespace vx {

/// Lets a dialog or form name the buttons of its own that keys stand for: Escape its close, cancel or back button, and
/// Enter its default button, the one that says yes to what the form shows. A key is a tap of its button, and only where
/// a tap could be: on a button that is shown, enabled and not covered. A form that names no button for a key ignores
/// that key. Enter stands for a button that sends money only where the form shows the amount that it sends.
class FormKeys : public KeyTarget {
public:
    bool answerKey(const KeyEvent& event) override;

    void closeWith(UIButton& button) { escapeButton = shared(&button); }
    void enterWith(UIButton& button) { enterButton = shared(&button); }

protected:
    ~FormKeys() = default;

private:
    std::weak_ptr<UIButton> escapeButton;
    std::weak_ptr<UIButton> enterButton;
};

} // namespace vx
