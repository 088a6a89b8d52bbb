/*
 * Hands out radio buttons from one pool per look and keeps those of a group in step. A group takes
 * a button, has takeUp restore it, and then sets index, font and tap listener. A tap goes to
 * selectButtonInGroup, which updates the buttons and signals the chosen one. Removal ends the tap
 * listeners and returns the buttons to the pool they came from.
 */
#include "client/widgets/RadioButton.h"

#include "client/config/Language.h"
#include "client/widgets/LobbySingleton.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Pool.h"

namespace vx {

namespace {

using Look = RadioGroup::Look;

QString layoutPathOf(Look look) {
    switch (look) {
    case Look::Niuniu:
        return "lobby_common/radio_buttonNiuniu";
    case Look::Mahjong:
        return "lobby_common/radio_buttonMj";
    default:
        return "lobby_common/radio_button";
    }
}

/// Gives each look a pool of its own. The pools go with the lobby, so that no option outlives its language.
template <Look look>
class PooledRadioButton final : public RadioButton {
public:
    PooledRadioButton() : RadioButton(viewSettings(layoutPathOf(look))) {}

    static std::shared_ptr<RadioButton> take() {
        // The take function registers the clearing itself, so a look that was used has its pool
        // emptied at teardown.
        LobbyTeardown::add(&Pool<PooledRadioButton>::clear);
        return Pool<PooledRadioButton>::take();
    }

private:
    // Virtual, because the group holds plain RadioButton pointers and does not know which pool a
    // button belongs to.
    void returnToPool() override { Pool<PooledRadioButton>::give(shared(this)); }
};

std::shared_ptr<RadioButton> takeButton(Look look) {
    switch (look) {
    case Look::Niuniu:
        return PooledRadioButton<Look::Niuniu>::take();
    case Look::Mahjong:
        return PooledRadioButton<Look::Mahjong>::take();
    default:
        return PooledRadioButton<Look::Plain>::take();
    }
}

} // namespace

void RadioButton::setFontSize(double size) {
    for (int frame = 0; frame < totalFrames(); ++frame) {
        if (UITextField* field = getLabelByFrame(frame))
            field->setFontSize(size);
    }
}

// The first call records the layout's values and later calls put them back. It must therefore run
// before the group or the form changes anything on the button.
void RadioButton::takeUp() {
    if (!asBuilt) {
        asBuilt = AsBuilt{.transform = transformationMatrix(), .pressScale = scaleWhenDown(), .name = name()};
        for (int frame = 0; frame < totalFrames(); ++frame) {
            const UITextField* field = getLabelByFrame(frame);
            // A frame without a label records 0, which keeps the list index equal to the frame
            // number.
            asBuilt->fontSizes.push_back(field ? field->format().size : 0);
        }
        return;
    }
    setTransformationMatrix(asBuilt->transform);
    setScaleWhenDown(asBuilt->pressScale);
    setName(asBuilt->name);
    for (int frame = 0; frame < totalFrames(); ++frame) {
        if (UITextField* field = getLabelByFrame(frame))
            field->setFontSize(asBuilt->fontSizes.at(std::size_t(frame)));
    }
    setSelected(false);
}

void RadioButton::setSelected(bool isChosen) {
    selected = isChosen;
    jumpToFrame(selected ? SELECTED : UNSELECTED);
}

std::shared_ptr<RadioButton> RadioGroup::addNewButtonToGroup(int index, Look look) {
    auto button = takeButton(look);
    button->takeUp();
    button->setTouchable(true);
    button->index_ = index;
    button->setFontName(look == Look::Mahjong ? Language::VX_MAHJONG() : Language::VX_NIUNIU());
    // Tied to the group's lifetime rather than the button's, since the button lives on in the pool
    // and would otherwise still select in this group.
    button->clickTap.connect(taps, [this, index] { selectButtonInGroup(index); });
    return shown.emplace_back(std::move(button));
}

void RadioGroup::selectButtonInGroup(int index, bool needCallback) {
    // A listener may rebuild the group.
    const auto snapshot = shown;
    for (const auto& button : snapshot) {
        button->setSelected(button->index() == index);
        // The signal goes out inside the loop, so buttons further on still show their old state
        // while a listener runs.
        if (button->isSelected() && needCallback)
            selected(*button);
    }
}

void RadioGroup::removeAllButtonsInGroup() {
    taps.end();
    // The list is emptied before the first button leaves, so the group holds none of them while
    // they go back.
    for (const auto& button : std::exchange(shown, {})) {
        button->removeFromParent();
        button->returnToPool();
    }
}

} // namespace vx
