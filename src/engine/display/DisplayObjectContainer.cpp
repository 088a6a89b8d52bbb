/*
 * Keeps the ordered child list of a display-list node and answers bounds, hit-test and outline
 * queries by recursing into the children. Adding and detaching keep the list, the child's parent
 * pointer and the change flags in step, and stage membership follows last, through `moveToStage`.
 * Queries convert between the container's space and the child's with the child's
 * `transformationMatrix`.
 */
#include "engine/display/DisplayObjectContainer.h"

#include "engine/base/Guard.h"

#include <ranges>

namespace vx {

// Children are shared and may outlive the container, so their parent pointers are cleared before
// they dangle.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child)
        throw Error("a child cannot be null");
    // `contains` walks up the parents of this container, starting with itself. A cycle would keep
    // the recursive walks from ever ending.
    if (const auto* container = child->asContainer(); container && container->contains(*this))
        throw Error("an object cannot be added to itself or to one of its children");
    if (child->parent_ == this)
        return setChildIndex(*child, index);

    // Only `detach` runs here, so a child that changes parents goes from its old stage to the new
    // one in the single `moveToStage` below.
    if (DisplayObjectContainer* previous = child->parent_)
        previous->detach(previous->childIndex(*child));
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    markChanged(Change::Children);
    child->markChanged(Change::Transform);
    child->moveToStage(stage());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::detach(int index) {
    auto child = std::move(children_[index]);
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    markChanged(Change::Children);
    // A mask with a parent is placed by the display list, one without by the object it masks, so
    // leaving the list can move it there.
    for (DisplayObject* masked : child->maskedObjects)
        masked->markChanged(Change::Mask);
    return child;
}

void DisplayObjectContainer::removeChildAt(int index) {
    if (index >= 0 && index < numChildren())
        detach(index)->moveToStage(nullptr);
}

void DisplayObjectContainer::removeChildren() {
    // Listeners may change the list on the way, so this walks a copy.
    const Children leaving = children_;
    // A child that a listener has already removed gets index -1, which `removeChildAt` ignores.
    for (const auto& child : leaving)
        removeChild(*child);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::childAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index] : nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::childByName(const QString& name) const {
    const auto found = std::ranges::find(children_, name, &DisplayObject::name);
    return found == children_.end() ? nullptr : *found;
}

int DisplayObjectContainer::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find_if(children_, [&](const auto& each) { return each.get() == &child; });
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void DisplayObjectContainer::setChildIndex(const DisplayObject& child, int index) {
    const int from = childIndex(child);
    if (from < 0)
        return;
    // The index counts in the finished list: moving A from 0 to 2 in A, B, C, D gives B, C, A, D.
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to)
        return;
    auto moving = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + to, std::move(moving));
    markChanged(Change::Children);
}

bool DisplayObjectContainer::contains(const DisplayObject& object) const {
    return &object == this || (object.parent() && contains(*object.parent()));
}

QRectF DisplayObjectContainer::boundsUnder(const QTransform& transform) const {
    QRectF result;
    // Handing down the combined transform keeps the box tight. A square of 10 turned by 45 degrees
    // in a container turned back by 45 measures 10, while boxing the box would give 20.
    for (const auto& child : children_)
        result |= child->boundsUnder(child->transformationMatrix() * transform);
    return result.isNull() ? QRectF(transform.map(QPointF()), QSizeF(0, 0)) : result;
}

DisplayObject* DisplayObjectContainer::hitTest(QPointF point) {
    if (!acceptsTouchAt(point))
        return nullptr;
    for (const auto& child : children_ | std::views::reverse) {
        if (!child->visible() || child->isMask())
            continue;
        bool hasArea = false;
        // A child scaled to zero has no inverse and cannot be hit.
        const QTransform toChild = child->transformationMatrix().inverted(&hasArea);
        if (DisplayObject* hit = hasArea ? child->hitTest(toChild.map(point)) : nullptr)
            return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::discardChanges() {
    DisplayObject::discardChanges();
    for (const auto& child : children_)
        child->discardChanges();
}

QPainterPath DisplayObjectContainer::outline() const {
    QPainterPath path;
    // The default odd-even rule would cut a hole where two children overlap.
    path.setFillRule(Qt::WindingFill);
    for (const auto& child : children_)
        path.addPath(child->transformationMatrix().map(child->outline()));
    return path;
}

} // namespace vx
