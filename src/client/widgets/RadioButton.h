#pragma once

#include "client/widgets/VxButton.h"

namespace vx {

/// One option of a `RadioGroup`. Options are pooled by their look, and one taken again keeps what its last user set:
/// text, font size, frame and press scale.
class RadioButton : public VxButton {
public:
    enum Frame { UNSELECTED, SELECTED };

    using VxButton::VxButton;

    int index() const { return index_; }
    bool isSelected() const { return selected; }

    /// Sets the size in every frame.
    void setFontSize(double size) override;

protected:
    /// A touch that ends without a tap must leave the choice showing as it is.
    void mouseUpTouchEndedHandler() override { setSelected(selected); }

private:
    friend class RadioGroup;

    void setSelected(bool isChosen);
    virtual void returnToPool() = 0;

    int index_ = 0;
    bool selected = false;
};

/// The options of a form, of which those with the chosen index show as selected. The form places and labels them.
class RadioGroup {
public:
    enum class Look { Plain, Niuniu, Mahjong };

    /// An option was selected, by a tap or by code, even if it was selected before.
    Signal<RadioButton&> selected;

    std::shared_ptr<RadioButton> addNewButtonToGroup(int index, Look look = Look::Plain);
    void selectButtonInGroup(int index, bool needCallback = true);
    /// Takes the options off the screen and gives them back to their pools. A finger that still rests on one of them
    /// selects nothing.
    void removeAllButtonsInGroup();

    const std::vector<std::shared_ptr<RadioButton>>& buttons() const { return shown; }

private:
    std::vector<std::shared_ptr<RadioButton>> shown;
    Lifetime taps;
};

} // namespace vx
