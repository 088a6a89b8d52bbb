/*
 * Routes pointer, wheel and key input through a tree of display objects. A hit test finds the
 * object under a point, `chainOf` lists it with its ancestors, and touches, hover changes and
 * wheel turns walk that list from the inside out. Between events `pressed` and `hovered` hold
 * their objects weakly, so these may die meanwhile; during an event the list holds them shared, so
 * a handler can remove objects from the tree while the walk goes on. Focus changes go through
 * `setFocus`.
 */
#include "engine/display/Stage.h"

#include "engine/display/NativeEditor.h"
#include "engine/display/TextInput.h"

namespace vx {

namespace {

using Objects = std::vector<std::shared_ptr<DisplayObject>>;

Objects stillAlive(const std::vector<std::weak_ptr<DisplayObject>>& objects) {
    Objects alive;
    for (const auto& object : objects) {
        if (auto held = object.lock())
            alive.push_back(std::move(held));
    }
    return alive;
}

bool holds(const Objects& objects, const std::shared_ptr<DisplayObject>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

/// Of the visible objects of the class, the one that is drawn last.
template <typename Wanted>
Wanted* topMostOf(DisplayObject& object) {
    if (!object.visible())
        return nullptr;
    if (const auto* container = object.asContainer()) {
        const auto& children = container->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (Wanted* found = topMostOf<Wanted>(**child))
                return found;
        }
    }
    // The object itself counts only when none of its visible descendants matched.
    return dynamic_cast<Wanted*>(&object);
}

void collectInputs(DisplayObject& object, std::vector<TextInput*>& inputs) {
    if (auto* input = dynamic_cast<TextInput*>(&object); input && input->editable())
        inputs.push_back(input);
    if (const auto* container = object.asContainer()) {
        for (const auto& child : container->children())
            collectInputs(*child, inputs);
    }
}

} // namespace

Stage::Stage(QSize size) : size(size) {
    stage_ = this;
}

Stage::~Stage() {
    // The body runs before the members are destroyed, so a call back into the stage from here
    // still finds its lists intact.
    Chain moved;
    assignStage(nullptr, moved);
}

void Stage::setStageSize(QSize newSize) {
    if (std::exchange(size, newSize) == newSize)
        return;
    markChanged(Change::Content);
    resized();
}

void Stage::setColor(Rgb color) {
    if (std::exchange(color_, color) != color)
        markChanged(Change::Content);
}

void Stage::requestSync() {
    if (!std::exchange(needsSync_, true))
        changed();
}

void Stage::beginSync() {
    // A mask stays put when the object under it moves, and only a look at both shows that.
    needsSync_ = true;
    // The flag is up during this loop, so a `requestSync` made in it sends no `changed` for the
    // frame already being prepared.
    for (DisplayObject* masked : maskedOnStage)
        masked->noticeMaskMovement();
    needsSync_ = false;
}

void Stage::watchMaskOf(DisplayObject& object, bool watch) {
    // Erasing first keeps an object in the list at most once, however often it is watched.
    std::erase(maskedOnStage, &object);
    if (watch)
        maskedOnStage.push_back(&object);
}

DisplayObject* Stage::hitTest(QPointF point) {
    if (!visible() || !touchable())
        return nullptr;
    // Children that reach beyond the stage's size cannot be hit there; such a point hits the
    // stage.
    const bool inside = QRectF(QPointF(), size).contains(point);
    DisplayObject* hit = inside ? DisplayObjectContainer::hitTest(point) : nullptr;
    return hit ? hit : this;
}

Stage::Chain Stage::chainOf(DisplayObject* target) {
    Chain chain;
    for (DisplayObject* step = target; step; step = step->parent()) {
        if (auto held = shared(step))
            chain.push_back(std::move(held));
    }
    return chain;
}

void Stage::pointerDown(QPointF position) {
    // The old touch must end before `pointer` and the counter change: its handlers then get the
    // last known position and still see their own touch's number.
    cancelTouch();
    ++touchesBegun_;
    pointer = position;
    const Chain chain = chainOf(hitTest(position));
    pressed.assign(chain.begin(), chain.end());
    hover(chain);
    focusForTouch(chain.empty() ? nullptr : chain.front().get());
    dispatch(chain, TouchPhase::Began, position);
}

void Stage::pointerMove(QPointF position) {
    // The list, not the objects in it, decides: while a touch is on, nothing new is hit or
    // hovered, even if every pressed object has died.
    if (!pressed.empty())
        return dispatch(stillAlive(pressed), position == pointer ? TouchPhase::Stationary : TouchPhase::Moved,
                        position);

    const Chain chain = chainOf(hitTest(position));
    hover(chain);
    dispatch(chain, TouchPhase::Hover, position);
}

void Stage::pointerUp(QPointF position) {
    // `pressed` is emptied before the handlers run, so one that calls `cancelTouch` cannot cause a
    // second Ended.
    dispatch(stillAlive(std::exchange(pressed, {})), TouchPhase::Ended, position);
    hover(chainOf(hitTest(position)));
}

void Stage::pointerLeave() {
    hover({});
}

void Stage::cancelTouch() {
    dispatch(stillAlive(std::exchange(pressed, {})), TouchPhase::Ended, pointer, true);
}

void Stage::dispatch(const Chain& chain, TouchPhase phase, QPointF position, bool cancelled) {
    // This happens for an empty chain too, so the next event still gets the right previous
    // position. If the object first touched has died, the nearest survivor in the chain is passed
    // as the target.
    const QPointF previous = std::exchange(pointer, position);
    for (const auto& object : chain)
        object->touched({phase, position, previous, chain.front().get(), cancelled});
}

void Stage::hover(const Chain& chain) {
    const Chain before = stillAlive(hovered);
    // Only the difference between the chains is reported. Moving from a button to the panel around
    // it turns {button, panel, stage} into {panel, stage}, so the button alone is told, and the
    // panel sees no flicker.
    hovered.assign(chain.begin(), chain.end());
    for (const auto& object : before) {
        if (!holds(chain, object))
            object->hoverChanged(false);
    }
    for (const auto& object : chain) {
        if (!holds(before, object))
            object->hoverChanged(true);
    }

    // The innermost object that wants something other than the arrow decides the cursor.
    const auto asking = std::ranges::find_if(chain, [](const auto& each) { return each->cursor() != Cursor::Arrow; });
    const Cursor wanted = asking == chain.end() ? Cursor::Arrow : (*asking)->cursor();
    if (std::exchange(currentCursor_, wanted) != wanted)
        cursorChanged(wanted);
}

bool Stage::wheel(const Wheel& wheel) {
    for (const auto& object : chainOf(hitTest(wheel.position))) {
        if (auto* target = dynamic_cast<WheelTarget*>(object.get()); target && target->scroll(wheel))
            return true;
    }
    return false;
}

bool Stage::pressKey(KeyEvent event) {
    // This copy keeps the input alive and makes it the one that Enter submits, even if a key
    // handler moves the focus.
    const auto input = focus_;
    // The loop does not stop at `defaultPrevented`: the whole chain gets the key, and the flag
    // only holds back the stage's own reaction below.
    for (const auto& object : chainOf(input ? static_cast<DisplayObject*>(input.get()) : this))
        object->keyDown(event);
    if (event.defaultPrevented)
        return true;

    switch (event.key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return focusNeighbour(event.key == Qt::Key_Backtab || event.modifiers.testFlag(Qt::ShiftModifier) ? -1 : 1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!input || input->multiline())
            return answerKey(event);
        input->enter();
        return true;
    case Qt::Key_Escape:
        return answerKey(event);
    default:
        return false;
    }
}

bool Stage::answerKey(const KeyEvent& event) {
    KeyTarget* target = topMostOf<KeyTarget>(*this);
    return target && target->answerKey(event);
}

void Stage::setFocus(TextInput* input) {
    // A refused input changes nothing: whoever has the focus keeps it.
    if (input == focus_.get() || (input && (input->stage() != this || !input->editable() || !input->isShown())))
        return;

    // The focus is already empty when the old input refreshes and its listeners run, so they can
    // call `setFocus` themselves.
    if (const auto previous = std::exchange(focus_, nullptr)) {
        if (editor)
            editor->hide();
        previous->refresh();
        previous->focusOut();
    }
    // A listener may have sent the focus elsewhere meanwhile, or closed the input's form.
    if (focus_ || !input || !input->isShown())
        return;
    // `next` keeps the input alive through both calls, even if the first one leads to the focus
    // being dropped.
    const auto next = focus_ = shared(input);
    next->refresh();
    next->focusIn();
}

void Stage::setNativeEditor(NativeEditor* newEditor) {
    editor = newEditor;
    if (focus_)
        focus_->refresh();
}

void Stage::focusForTouch(DisplayObject* target) {
    auto* input = dynamic_cast<TextInput*>(target);
    // A touch on anything but an editable input takes the focus away.
    setFocus(input && input->editable() ? input : nullptr);
}

void Stage::dropUnreachableFocus() {
    if (focus_ && (focus_->stage() != this || !focus_->isShown()))
        setFocus(nullptr);
}

bool Stage::focusNeighbour(int step) {
    std::vector<TextInput*> inputs;
    collectInputs(*this, inputs);
    // An input that a touch could not reach, as under a dialog, is out of the keyboard's reach too.
    std::erase_if(inputs, [this](TextInput* input) { return hitTest(input->boundsIn(*this).center()) != input; });
    if (inputs.empty())
        return false;

    // Reading order, by top edge and then by left. Inputs at (200, 10), (20, 50) and (20, 10) come
    // out as (20, 10), (200, 10), (20, 50).
    std::ranges::sort(inputs, {}, [this](const TextInput* input) {
        const QRectF box = input->boundsIn(*this);
        return std::pair(box.y(), box.x());
    });
    const auto count = std::ssize(inputs);
    const auto current = std::ranges::find(inputs, focus_.get()) - inputs.begin();
    // Adding `count` keeps the remainder from going negative: of 3 inputs, a step of -1 from index
    // 0 gives (0 - 1 + 3) % 3 = 2, the last. When the focus is on none of them, either direction
    // starts at the first.
    setFocus(inputs[current == count ? 0 : (current + step + count) % count]);
    return true;
}

} // namespace vx
