/*
 * Finds what the stage shows and feeds it pointer, wheel and key events. Lookups walk the display
 * tree from the bottom up, and a target given as a path is resolved anew on each call. A touch
 * first searches for a point that the stage's hit test assigns to the target, then sends its event
 * through `input`, which also runs whatever is due on the clock. `finger` carries the last
 * position from `press` or `moveTo` to `release`, so these must be called in that order.
 */
#include "support/scenario/StageDriver.h"

#include "engine/base/Text.h"
#include "engine/display/TextField.h"
#include "engine/display/TextInput.h"
#include "engine/platform/DeviceInfo.h"

namespace vx {

namespace {

constexpr int FRAMES_OF_A_DRAG = 8;

// Visits a parent before its children and the children in their order, so later objects lie nearer
// the top. The lookups depend on this order. Something hidden, or a mask, is left out together
// with all its descendants.
void visitShown(DisplayObject& object, int depth, const std::function<void(DisplayObject&, int depth)>& visit) {
    if (!object.visible() || object.isMask())
        return;
    visit(object, depth);
    if (const auto* container = object.asContainer()) {
        for (const auto& child : container->children())
            visitShown(*child, depth + 1, visit);
    }
}

QString ownTextOf(const DisplayObject& object) {
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        return field->plainText();
    const auto* input = dynamic_cast<const TextInput*>(&object);
    return input ? input->text() : QString();
}

QString pathOf(const DisplayObject* object) {
    QStringList names;
    for (; object; object = object->parent()) {
        if (!object->name().isEmpty())
            names.prepend(object->name());
    }
    return names.isEmpty() ? "nothing with a name" : names.join('/');
}

// An object counts as within itself, and null is within nothing.
bool isWithin(const DisplayObject* object, const DisplayObject& ancestor) {
    while (object && object != &ancestor)
        object = object->parent();
    return object != nullptr;
}

/// The middle of the object or, where that is covered or a hole, another place on the stage at which a touch reaches
/// it.
std::optional<QPointF> reachablePointOf(const DisplayObject& object, Stage& stage) {
    // Clipping to the stage lets an object that is partly outside be touched on the part that is
    // inside.
    const QRectF area = object.boundsIn(stage).intersected({QPointF(), stage.stageSize()});
    constexpr std::array SHARES{0.5, 0.3, 0.7, 0.1, 0.9};
    // Tries up to 25 points, the middle first. In an area of 100 by 40 at the origin these begin
    // with (50, 20), (30, 20) and (70, 20).
    for (const double down : SHARES) {
        for (const double across : SHARES) {
            const QPointF point = area.topLeft() + QPointF(area.width() * across, area.height() * down);
            // A hit on a descendant counts too, since a button is often covered by its own label.
            if (!area.isEmpty() && isWithin(stage.hitTest(point), object))
                return point;
        }
    }
    return std::nullopt;
}

} // namespace

Stage& StageDriver::stage() {
    return DeviceInfo::stage();
}

std::vector<DisplayObject*> StageDriver::shownObjectsIn(DisplayObject& root) {
    std::vector<DisplayObject*> objects;
    visitShown(root, 0, [&](DisplayObject& object, int) { objects.push_back(&object); });
    return objects;
}

std::vector<DisplayObject*> StageDriver::findAll(const QString& path) {
    std::vector<DisplayObject*> matches{&stage()};
    for (const QString& step : path.split('/')) {
        const QString name = textBefore(step, "[");
        std::vector<DisplayObject*> inside;
        for (DisplayObject* ancestor : matches) {
            // Searches all descendants rather than just children, so a path may leave out levels.
            // When matches lie inside one another, the same object is met more than once, and the
            // count keeps it from being listed twice.
            for (DisplayObject* object : shownObjectsIn(*ancestor)) {
                if (object != ancestor && object->name() == name && std::ranges::count(inside, object) == 0)
                    inside.push_back(object);
            }
        }
        // The index picks from the matches under all ancestors together, not under each. "row[1]"
        // keeps the second of them, and an index past the end leaves none.
        if (name != step) {
            const std::size_t index = textBefore(textAfter(step, "["), "]").toUInt();
            inside = index < inside.size() ? std::vector{inside[index]} : std::vector<DisplayObject*>();
        }
        matches = std::move(inside);
    }
    return matches;
}

DisplayObject& StageDriver::resolve(const Target& target) {
    // An object is taken as it is, without a check that it is shown.
    if (target.object)
        return *target.object;
    const auto matches = findAll(target.path);
    if (matches.empty())
        throw Error(target.path + " is not shown. The stage shows:\n" + describeStage());
    return *matches.back();
}

QStringList StageDriver::textsIn(const Target& target) {
    QStringList texts;
    for (const DisplayObject* object : shownObjectsIn(resolve(target)))
        texts << ownTextOf(*object);
    texts.removeAll(QString());
    return texts;
}

DisplayObject& StageDriver::withText(const QString& text) {
    const auto objects = shownObjectsIn(stage());
    // Searches from the end because the last object in the walk is the top-most.
    const auto found =
        std::find_if(objects.rbegin(), objects.rend(), [&](const auto* object) { return ownTextOf(*object) == text; });
    if (found == objects.rend())
        throw Error("nothing reads \"" + text + "\". The stage shows:\n" + describeStage());
    return **found;
}

bool StageDriver::canTap(const QString& path) {
    // The check comes first because `resolve` throws when nothing fits the path.
    return isShown(path) && reachablePointOf(resolve(path), stage());
}

QPointF StageDriver::middleOf(const Target& target) {
    return resolve(target).boundsIn(stage()).center();
}

void StageDriver::tap(const Target& target) {
    press(target);
    release();
}

void StageDriver::tapAt(QPointF point) {
    finger = point;
    input([this] { stage().pointerDown(finger); });
    release();
}

void StageDriver::type(const Target& target, const QString& text) {
    // Holds on to the object, since the tap may take it off the stage and it is still needed
    // afterwards.
    const auto field = shared(&resolve(target));
    tap(*field);
    // The focus may be on an input inside the target, so the target can be a container.
    if (!isWithin(stage().focus(), *field))
        throw Error(pathOf(field.get()) + " did not take the keyboard's focus");
    input([&] { stage().focus()->edit(text); });
}

void StageDriver::pressKey(Qt::Key key) {
    input([key] { stage().pressKey({.key = key}); });
}

QPointF StageDriver::press(const Target& target) {
    finger = reachablePlaceOf(target);
    input([this] { stage().pointerDown(finger); });
    return finger;
}

void StageDriver::turnWheel(const Target& target, QPointF rows, QPointF distance) {
    const QPointF place = reachablePlaceOf(target);
    input([&] { stage().wheel({place, rows, distance}); });
}

QPointF StageDriver::reachablePlaceOf(const Target& target) {
    DisplayObject& object = resolve(target);
    const auto point = reachablePointOf(object, stage());
    if (!point)
        throw Error(pathOf(&object) + " cannot be touched: a touch on its middle reaches " +
                    pathOf(stage().hitTest(middleOf(object))));
    return *point;
}

void StageDriver::moveTo(QPointF point) {
    finger = point;
    input([this] { stage().pointerMove(finger); });
}

void StageDriver::release() {
    // The release and the departure are separate events, so what the release makes due runs before
    // the pointer leaves.
    input([this] { stage().pointerUp(finger); });
    input([] { stage().pointerLeave(); });
}

void StageDriver::drag(const Target& target, QPointF distance) {
    const QPointF start = press(target);
    // The clock moves before each step, so the client sees movement over time. A distance of 80 is
    // covered in steps of 10, and the eighth lands exactly on the start plus the distance.
    for (int frame = 1; frame <= FRAMES_OF_A_DRAG; ++frame) {
        time.advanceFrames();
        moveTo(start + distance * frame / FRAMES_OF_A_DRAG);
    }
    release();
}

void StageDriver::input(const std::function<void()>& event) {
    guarded(event);
    time.advance(0ms);
}

QString StageDriver::describeStage() {
    QString tree;
    // Objects with neither name nor text are omitted but still count towards the depth, so the
    // indentation may jump by more than one space.
    visitShown(stage(), 0, [&](const DisplayObject& object, int depth) {
        const QString text = ownTextOf(object);
        if (!object.name().isEmpty() || !text.isEmpty())
            tree += QString(depth, ' ') + object.name() + (text.isEmpty() ? "" : " \"" + text + '"') + '\n';
    });
    return tree;
}

} // namespace vx
