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

/// Adds the places of the buttons at or below the object, shown or not, for a notice must not come to lie over one that
/// shows after it. Dialogs lie above the notices, the notices' own panel is skipped, and so are the reserved panels,
/// which stand for their buttons.
void addButtons(const DisplayObject& object, const DisplayObject& space, const DisplayObject& skipped,
                const NoticeRoom& room, std::vector<QRectF>& places) {
    const auto isReserved = [&](const auto& place) { return place.first == &object; };
    if (&object == &skipped || dynamic_cast<const ModalForm*>(&object) ||
        std::ranges::any_of(room.reserved, isReserved))
        return;
    if (dynamic_cast<const VxButton*>(&object)) {
        places.push_back(object.boundsIn(space));
    } else if (const DisplayObjectContainer* container = object.asContainer()) {
        for (const auto& child : container->children())
            addButtons(*child, space, skipped, room, places);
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
    for (const auto& button : buttons)
        button->removeFromParent();
    keepPlaces(focused);
    if (!focused || slots.empty())
        return removeFromParent();

    std::vector<NotifyBetDiscardButton*> shown(slots.size(), nullptr);
    for (const auto& button : buttons) {
        if (const auto slot = std::ranges::find(slots, button->gameScreen()); slot != slots.end())
            shown[std::size_t(slot - slots.begin())] = button.get();
    }
    // The places follow from what the screen may show, not from what it shows now: so a notice does not move while the
    // player's own buttons come and go.
    const NoticeRoom room = focused->noticeRoom();
    std::vector<QRectF> obstacles;
    addButtons(*focused, *focused, *this, room, obstacles);
    for (const DisplayObject* part : room.uncovered) {
        if (part && part->stage())
            obstacles.push_back(part->boundsIn(*focused));
    }
    for (const QRectF& place : room.reserved | std::views::values)
        obstacles.push_back(place);
    // Those that find no place at the smallest size wait until there is room, or until the player sees their tables.
    std::vector<QRectF> places;
    double scale = 1;
    for (const bool compact : {false, true}) {
        QSizeF size;
        for (NotifyBetDiscardButton* button : shown) {
            if (!button)
                continue;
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
    // The first is the lowest, as they stack upward; of two at one height, the one nearer the right edge.
    std::ranges::sort(places, std::greater{}, [](const QRectF& place) { return std::pair(place.bottom(), place.x()); });
    for (std::size_t index = 0; index < places.size(); ++index) {
        if (!shown[index])
            continue;
        shown[index]->setScale(scale);
        shown[index]->setPosition(places[index].topLeft());
        addChild(shared(shown[index]));
    }
    lieBelowDialogsOf(*focused);
}

void UINotifyPanel::keepPlaces(const Screen* focused) {
    if (std::exchange(slotsFor, focused) != focused)
        slots.clear();
    const auto waits = [&](const TableScreen* table) {
        return table && table != focused &&
               std::ranges::find(buttons, table, &NotifyBetDiscardButton::gameScreen) != buttons.end();
    };
    for (const TableScreen*& table : slots) {
        if (!waits(table))
            table = nullptr;
    }
    for (const auto& button : buttons) {
        const TableScreen* table = button->gameScreen();
        if (!waits(table) || std::ranges::find(slots, table) != slots.end())
            continue;
        if (const auto free = std::ranges::find(slots, nullptr); free != slots.end())
            *free = table;
        else if (slots.size() < NUM_ROWS)
            slots.push_back(table);
    }
    while (!slots.empty() && !slots.back())
        slots.pop_back();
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
