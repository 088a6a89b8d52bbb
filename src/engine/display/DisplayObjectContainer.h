#pragma once

#include "engine/display/DisplayObject.h"

#include <concepts>

namespace vx {

/// Owns a list of children and shows them bottom-most first.
class DisplayObjectContainer : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~DisplayObjectContainer() override;

    /// Puts a child on top, taking it from its previous parent. Adding null or an ancestor throws.
    void addChild(std::shared_ptr<DisplayObject> child) { addChildAt(std::move(child), numChildren()); }
    /// An index beyond either end means that end.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);

    /// Makes a child and puts it on top.
    template <std::derived_from<DisplayObject> T, typename... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Does nothing for an object that is not a child.
    void removeChild(const DisplayObject& child) { removeChildAt(childIndex(child)); }
    void removeChildAt(int index);
    void removeChildren();

    const Children& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Null when there is no such child.
    std::shared_ptr<DisplayObject> childAt(int index) const;
    std::shared_ptr<DisplayObject> childByName(const QString& name) const;
    /// -1 for an object that is not a child.
    int childIndex(const DisplayObject& child) const;
    void setChildIndex(const DisplayObject& child, int index);
    /// True for the container itself and anything below it.
    bool contains(const DisplayObject& object) const;

    QRectF localBounds() const override { return boundsUnder({}); }
    QRectF boundsUnder(const QTransform& transform) const override;
    DisplayObject* hitTest(QPointF point) override;

    void discardChanges() override;
    QPainterPath outline() const override;
    const DisplayObjectContainer* asContainer() const final { return this; }

protected:
    DisplayObjectContainer() = default;

    DrawMode contentMode() const override { return DrawMode::Children; }

private:
    std::shared_ptr<DisplayObject> detach(int index);

    Children children_;
};

} // namespace vx
