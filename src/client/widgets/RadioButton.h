#pragma once

#include "client/widgets/VxButton.h"

namespace vx {

/// One option of a `RadioGroup`. Options are pooled by their look. One taken again comes as its layout made it, in
/// place, scale, press scale, font size, name and frame; only its text is left for the new user to set.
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

    /// What the layout gave the button, before any user changed it.
    struct AsBuilt {
        QTransform transform;
        double pressScale = 1;
        std::vector<double> fontSizes;
        QString name;
    };

    /// Puts back what an earlier user changed.
    void takeUp();
    void setSelected(bool isChosen);
    virtual void returnToPool() = 0;

    int index_ = 0;
    bool selected = false;
    std::optional<AsBuilt> asBuilt;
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
