#include "client/widgets/RadioButton.h"

#include "client/config/Language.h"
#include "client/widgets/ViewSettings.h"

namespace vx {

namespace {

QString layoutPathOf(RadioGroup::Look look) {
    switch (look) {
    case RadioGroup::Look::Niuniu:
        return "lobby_common/radio_buttonNiuniu";
    case RadioGroup::Look::Mahjong:
        return "lobby_common/radio_buttonMj";
    default:
        return "lobby_common/radio_button";
    }
}

} // namespace

void RadioButton::setFontSize(double size) {
    for (int frame = 0; frame < totalFrames(); ++frame) {
        if (UITextField* field = getLabelByFrame(frame))
            field->setFontSize(size);
    }
}

void RadioButton::setSelected(bool isChosen) {
    selected = isChosen;
    jumpToFrame(selected ? SELECTED : UNSELECTED);
}

std::shared_ptr<RadioButton> RadioGroup::addNewButtonToGroup(int index, Look look) {
    auto button = make<RadioButton>(viewSettings(layoutPathOf(look)));
    button->index_ = index;
    button->setFontName(look == Look::Mahjong ? Language::VX_MAHJONG() : Language::VX_NIUNIU());
    button->clickTap.connect(taps, [this, index] { selectButtonInGroup(index); });
    return shown.emplace_back(std::move(button));
}

void RadioGroup::selectButtonInGroup(int index, bool needCallback) {
    // A listener may rebuild the group.
    const auto snapshot = shown;
    for (const auto& button : snapshot) {
        button->setSelected(button->index() == index);
        if (button->isSelected() && needCallback)
            selected(*button);
    }
}

void RadioGroup::removeAllButtonsInGroup() {
    taps.end();
    for (const auto& button : std::exchange(shown, {}))
        button->removeFromParent();
}

} // namespace vx
