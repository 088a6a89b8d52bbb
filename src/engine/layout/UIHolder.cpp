/*
 * Building runs in a fixed order: the sprite's own build, then, given a layout, the declared
 * parts, the rest of the contents, the placement and the insertion of the parts, and at last
 * `built`. Hit testing is the sprite's own until a hit area is set.
 */
#include "engine/layout/UIHolder.h"

#include "engine/display/Quad.h"
#include "engine/layout/Converter.h"

namespace vx {

void UIHolder::build() {
    Sprite::build();
    if (settings_.layout)
        applyLayout();
    built();
}

void UIHolder::applyLayout() {
    PartBinder binder(settings_);
    if (settings_.needToApplyLayout && settings_.layout->numChildren() > 0)
        declareParts(binder);
    partNames = binder.names;
    setupView();
    Converter::resetTransform(*this, *settings_.layout);
    // Parts go in after `setupView`, because their indices count among the children it has added.
    for (const auto& [index, part] : binder.parts)
        addChildAt(part, index);
}

void UIHolder::setHitArea(double areaWidth, double areaHeight, bool addDebugQuad) {
    // An old quad leaves before the view is measured below.
    if (debugQuad)
        std::exchange(debugQuad, nullptr)->removeFromParent();

    const QSizeF size(std::ceil(areaWidth), std::ceil(areaHeight));
    // A view 100 wide given an area of 59.2 gets a size of 60 and a margin of 20. An area larger
    // than the view gives a negative margin and reaches past its edges.
    const QPointF margin((width() - size.width()) / 2, (height() - size.height()) / 2);
    hitArea = QRectF(localBounds().topLeft() + margin, size);

    if (addDebugQuad) {
        debugQuad = make<Quad>(size.width(), size.height());
        debugQuad->setAlpha(0.5);
        debugQuad->setPosition(hitArea->topLeft());
        addChildAt(debugQuad, 0);
    }
}

DisplayObject* UIHolder::hitTest(QPointF point) {
    if (!hitArea)
        return Sprite::hitTest(point);
    return hitArea->contains(point) && acceptsTouchAt(point) ? this : nullptr;
}

QSizeF UIHolder::layoutSize() const {
    return settings_.layout ? QSizeF(settings_.layout->width(), settings_.layout->height()) : QSizeF(0, 0);
}

} // namespace vx
