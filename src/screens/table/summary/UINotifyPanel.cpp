#include "screens/table/summary/UINotifyPanel.h"

#include "client/session/Director.h"
#include "client/widgets/ModalForm.h"
#include "engine/platform/DeviceInfo.h"
#include "screens/table/TableScreen.h"
#include "screens/table/summary/NotifyBetDiscardButton.h"

namespace vx {

namespace {

constexpr std::size_t NUM_ROWS = 5;
constexpr double GAP = 4;
/// The smallest keeps the text at the least size that the look allows.
constexpr std::array SCALES{1.0, 0.875};

/// Adds the places of the buttons at or below the object, but not of those below `skipped`.
void addButtons(const DisplayObject& object, const DisplayObject& space, const DisplayObject& skipped,
                std::vector<QRectF>& places) {
    if (!object.visible() || &object == &skipped)
        return;
    if (dynamic_cast<const VxButton*>(&object)) {
        places.push_back(object.boundsIn(space));
    } else if (const DisplayObjectContainer* container = object.asContainer()) {
        for (const auto& child : container->children())
            addButtons(*child, space, skipped, places);
    }
}

/// Up to `count` places of that size in the lanes, clear of the obstacles and of each other.
std::vector<QRectF> findPlaces(const NoticeRoom& room, const std::vector<QRectF>& obstacles, QSizeF size,
                               std::size_t count) {
    std::vector<QRectF> found;
    const auto blockerOf = [&](const QRectF& spot) -> std::optional<QRectF> {
        for (const std::vector<QRectF>* rects : {&obstacles, static_cast<const std::vector<QRectF>*>(&found)}) {
            const auto blocker =
                std::ranges::find_if(*rects, [&](const QRectF& rect) { return rect.intersects(spot); });
            if (blocker != rects->end())
                return *blocker;
        }
        return std::nullopt;
    };
    for (const QRectF& lane : room.lanes) {
        const bool up = lane.height() >= lane.width();
        const bool onTheRight = 2 * lane.center().x() > DeviceInfo::StageWidth();
        const double across = up && onTheRight ? lane.right() - size.width() : lane.left();
        QRectF spot({across, up ? lane.bottom() - size.height() : lane.center().y() - size.height() / 2}, size);
        while (found.size() < count && spot.right() <= lane.right() && spot.top() >= lane.top()) {
            if (const auto blocker = blockerOf(spot)) {
                up ? spot.moveBottom(blocker->top() - GAP) : spot.moveLeft(blocker->right() + GAP);
                continue;
            }
            found.push_back(spot);
            up ? spot.moveBottom(spot.top() - GAP) : spot.moveLeft(spot.right() + GAP);
        }
    }
    return found;
}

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
    Screen* focused = Director::instance().GetFocusScreen();
    std::vector<NotifyBetDiscardButton*> shown;
    for (const auto& button : buttons) {
        button->removeFromParent();
        if (button->gameScreen() != focused && shown.size() < NUM_ROWS)
            shown.push_back(button.get());
    }
    if (!focused || shown.empty())
        return removeFromParent();

    const NoticeRoom room = focused->noticeRoom();
    std::vector<QRectF> obstacles;
    addButtons(*focused, *focused, *this, obstacles);
    for (const DisplayObject* part : room.uncovered) {
        if (part && part->visible() && part->stage())
            obstacles.push_back(part->boundsIn(*focused));
    }
    // Those that find no place at the smallest size wait until there is room, or until the player sees their tables.
    std::vector<QRectF> places;
    double scale = 1;
    for (const bool compact : {false, true}) {
        QSizeF size;
        for (NotifyBetDiscardButton* button : shown) {
            button->setCompact(compact);
            size = size.expandedTo({button->width(), button->layoutSize().height()});
        }
        for (const double each : SCALES) {
            scale = each;
            places = findPlaces(room, obstacles, size * scale, shown.size());
            if (places.size() == shown.size())
                break;
        }
        if (places.size() == shown.size())
            break;
    }
    for (std::size_t index = 0; index < places.size(); ++index) {
        shown[index]->setScale(scale);
        shown[index]->setPosition(places[index].topLeft());
        addChild(shared(shown[index]));
    }
    lieBelowDialogsOf(*focused);
}

void UINotifyPanel::lieBelowDialogsOf(Screen& screen) {
    if (parent() != &screen)
        removeFromParent();
    const auto& children = screen.children();
    const auto isDialog = [](const auto& child) { return dynamic_cast<const ModalForm*>(child.get()) != nullptr; };
    const int firstDialog = static_cast<int>(std::ranges::find_if(children, isDialog) - children.begin());
    if (!parent())
        return screen.addChildAt(shared(this), firstDialog);
    if (screen.childIndex(*this) > firstDialog)
        screen.setChildIndex(*this, firstDialog);
}

} // namespace vx
