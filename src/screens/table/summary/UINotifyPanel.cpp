#include "screens/table/summary/UINotifyPanel.h"

#include "client/session/Director.h"
#include "client/widgets/ModalForm.h"
#include "engine/platform/DeviceInfo.h"
#include "screens/table/TableScreen.h"
#include "screens/table/summary/NotifyBetDiscardButton.h"
#include "screens/table/summary/UISummaryForm.h"

namespace vx {

namespace {

constexpr std::size_t NUM_ROWS = 5;
constexpr double GAP = 4;
/// The smallest keeps the text at the least size that the look allows.
constexpr std::array SCALES{1.0, 0.875};
/// Against the rounding of places that were measured through transforms.
constexpr double SLACK = 0.01;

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

bool liesIn(const QRectF& area, const QRectF& place) {
    return area.adjusted(-SLACK, -SLACK, SLACK, SLACK).contains(place);
}

bool isClear(const QRectF& place, const std::vector<QRectF>& obstacles) {
    return std::ranges::none_of(obstacles, [&](const QRectF& obstacle) { return obstacle.intersects(place); });
}

/// Up to `count` places of that size in the lane, clear of the obstacles and of each other, from its start.
std::vector<QRectF> findPlaces(const NoticeRoom::Lane& lane, const std::vector<QRectF>& obstacles, QSizeF size,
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
    QRectF spot({}, size);
    const auto moveOn = [&spot, start = lane.start](const QRectF& past) {
        if (start == Qt::BottomEdge)
            spot.moveBottom(past.top() - GAP);
        else if (start == Qt::RightEdge)
            spot.moveRight(past.left() - GAP);
        else
            spot.moveLeft(past.right() + GAP);
    };
    if (lane.start == Qt::BottomEdge) {
        const bool onTheRight = 2 * lane.area.center().x() > DeviceInfo::StageWidth();
        spot.moveBottomLeft({onTheRight ? lane.area.right() - size.width() : lane.area.left(), lane.area.bottom()});
    } else {
        spot.moveCenter(lane.area.center());
        lane.start == Qt::RightEdge ? spot.moveRight(lane.area.right()) : spot.moveLeft(lane.area.left());
    }
    while (found.size() < count && liesIn(lane.area, spot)) {
        if (const auto blocker = blockerOf(spot)) {
            moveOn(*blocker);
            continue;
        }
        found.push_back(spot);
        moveOn(spot);
    }
    return found;
}

/// Whether that many notices of that size find room, one lane after another.
bool haveRoom(const NoticeRoom& room, std::vector<QRectF> obstacles, QSizeF size, std::size_t count) {
    for (const NoticeRoom::Lane& lane : room.lanes) {
        for (const QRectF& place : findPlaces(lane, obstacles, size, count)) {
            obstacles.push_back(place);
            --count;
        }
    }
    return count == 0;
}

/// The first free place of each lane; of those the lowest, so that they stack upward, and of two at one height the one
/// nearer the right edge.
std::optional<QRectF> freePlace(const NoticeRoom& room, const std::vector<QRectF>& obstacles, QSizeF size) {
    std::optional<QRectF> chosen;
    const auto key = [](const QRectF& place) { return std::pair(place.bottom(), place.x()); };
    for (const NoticeRoom::Lane& lane : room.lanes) {
        for (const QRectF& place : findPlaces(lane, obstacles, size, 1)) {
            if (!chosen || key(place) > key(*chosen))
                chosen = place;
        }
    }
    return chosen;
}

} // namespace

void UINotifyPanel::inAction(TableScreen& screen) {
    auto button = std::ranges::find(buttons, &screen, &NotifyBetDiscardButton::gameScreen);
    if (const std::optional<Turn> turn = screen.status.turn()) {
        if (button == buttons.end())
            button = buttons.insert(button, NotifyBetDiscardButton::create(screen));
        (*button)->inAction(*turn);
    } else if (button != buttons.end()) {
        std::erase_if(placed, [&](const Placed& each) { return each.button == button->get(); });
        NotifyBetDiscardButton::dispose(*button);
        buttons.erase(button);
    }
    refreshView();
}

void UINotifyPanel::refreshView() {
    Screen* focused = Director::instance().GetFocusScreen();
    for (const auto& button : buttons)
        button->removeFromParent();
    if (!focused) {
        placed.clear();
        return removeFromParent();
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

    // A notice keeps its place and its size, also over another screen that leaves it that place and would give it
    // that size.
    const auto waiting = std::ranges::count_if(buttons, [&](const auto& button) { return waits(*button, *focused); });
    const bool sameScreen = std::exchange(placedFor, focused) == focused;
    if (!sameScreen && waiting > 0) {
        const Style fresh = chooseStyle(*focused, room, obstacles, std::size_t(waiting));
        if (std::exchange(style, fresh) != fresh)
            placed.clear();
    }
    std::vector<QRectF> taken = obstacles;
    bool displaced = false;
    std::erase_if(placed, [&](const Placed& each) {
        const auto button = std::ranges::find(buttons, each.button, &std::shared_ptr<NotifyBetDiscardButton>::get);
        if (button == buttons.end() || !waits(**button, *focused))
            return true;
        const bool inLane =
            std::ranges::any_of(room.lanes, [&](const auto& lane) { return liesIn(lane.area, each.place); });
        if (!inLane || !isClear(each.place, taken)) {
            displaced = true;
            return true;
        }
        taken.push_back(each.place);
        return false;
    });
    // Where the screen in front has changed what it shows, they are laid out anew together, not around the rest.
    if (displaced && sameScreen) {
        placed.clear();
        taken = obstacles;
    }
    if (placed.empty() && waiting > 0)
        style = chooseStyle(*focused, room, obstacles, std::size_t(waiting));

    for (const auto& button : buttons) {
        const bool isPlaced =
            std::ranges::any_of(placed, [&](const Placed& each) { return each.button == button.get(); });
        if (isPlaced || !waits(*button, *focused) || placed.size() >= NUM_ROWS)
            continue;
        button->setCompact(style.compact);
        const QSizeF size = QSizeF(button->localBounds().width(), button->layoutSize().height()) * style.scale;
        if (const auto place = freePlace(room, taken, size)) {
            placed.push_back({button.get(), *place});
            taken.push_back(*place);
        }
    }

    std::vector<QRectF> places;
    for (const auto& [button, place] : placed) {
        const auto shown = *std::ranges::find(buttons, button, &std::shared_ptr<NotifyBetDiscardButton>::get);
        shown->setCompact(style.compact);
        shown->setScale(style.scale);
        shown->setPosition(place.topLeft());
        addChild(shown);
        places.push_back(place);
    }
    places.empty() ? removeFromParent() : lieBelowDialogsOf(*focused);
    focused->noticesLaidOut(places);
}

bool UINotifyPanel::waits(const NotifyBetDiscardButton& button, const Screen& focused) const {
    return button.gameScreen() && button.gameScreen() != &focused;
}

QSizeF UINotifyPanel::sizeOf(Style of) const {
    QSizeF size;
    for (const auto& button : buttons) {
        button->setCompact(of.compact);
        size = size.expandedTo({button->localBounds().width(), button->layoutSize().height()});
    }
    return size * of.scale;
}

UINotifyPanel::Style UINotifyPanel::chooseStyle(const Screen& focused, const NoticeRoom& room,
                                                const std::vector<QRectF>& obstacles, std::size_t waiting) const {
    // Every open table but the one in front may call.
    const int others = UISummaryForm::tableCount() - (dynamic_cast<const TableScreen*>(&focused) ? 1 : 0);
    const std::size_t count = std::min(std::max(std::size_t(std::max(others, 0)), waiting), NUM_ROWS);
    Style chosen;
    for (const bool compact : {false, true}) {
        for (const double scale : SCALES) {
            chosen = {compact, scale};
            if (haveRoom(room, obstacles, sizeOf(chosen), count))
                return chosen;
        }
    }
    return chosen;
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
