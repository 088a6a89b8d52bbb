#include "screens/table/summary/UINotifyPanel.h"

#include "client/config/Deployment.h"
#include "client/session/Director.h"
#include "engine/platform/DeviceInfo.h"
#include "screens/table/TableScreen.h"
#include "screens/table/summary/NotifyBetDiscardButton.h"

namespace vx {

namespace {

constexpr int NUM_ROWS = 5;
constexpr double GAP = 2;
constexpr double RIGHT_MARGIN = 10;
/// Just above the buttons that a table has in that corner.
constexpr double FIRST_Y = 536;
/// Above the bet slider, which is taller than Niuniu's buttons.
constexpr double FIRST_Y_IN_SOLVARRA = 406;

} // namespace

void UINotifyPanel::inAction(TableScreen& screen) {
    auto button = std::ranges::find(buttons, &screen, &NotifyBetDiscardButton::gameScreen);
    if (const std::optional<Turn> turn = screen.status.turn()) {
        if (button == buttons.end())
            button = buttons.insert(button, NotifyBetDiscardButton::create(screen));
        (*button)->inAction(*turn);
    } else if (button != buttons.end()) {
        NotifyBetDiscardButton::dispose(*button);
        buttons.erase(button);
    }
    refreshView();
}

void UINotifyPanel::refreshView() {
    Director& director = Director::instance();
    const Screen* focused = director.GetFocusScreen();
    int row = 0;
    for (const auto& button : buttons) {
        if (button->gameScreen() == focused || row == NUM_ROWS) {
            button->removeFromParent();
            continue;
        }
        button->setY(-row * (button->layoutSize().height() + GAP));
        if (!button->parent())
            addChild(button);
        ++row;
    }

    if (row == 0) {
        removeFromParent();
    } else if (!parent()) {
        setPosition(DeviceInfo::StageWidth() - RIGHT_MARGIN - width(),
                    Deployment::Obj().entersSolvarra() ? FIRST_Y_IN_SOLVARRA : FIRST_Y);
        director.MenuLayer().addChild(shared(this));
    }
}

} // namespace vx
