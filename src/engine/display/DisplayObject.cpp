/*
 * Keeps an object's placement, appearance, mask and stage, and tells the stage when a new frame is
 * needed. Setters that change something call markChanged, which records the change here, notes it
 * on the ancestors and on objects masked by them, and then asks the stage for a sync; takeChanges
 * hands the record over and clears it. The placement and the cached matrix describe the same
 * transform and must change together. A mask is linked from both sides: the masked object shares
 * ownership of it, and the mask lists the masked object by plain pointer.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Stage.h"

#include <cmath>

namespace vx {

namespace {

const DisplayObject& rootOf(const DisplayObject& object) {
    return object.parent() ? rootOf(*object.parent()) : object;
}

bool isWithin(const DisplayObject& object, const DisplayObject& ancestor) {
    return &object == &ancestor || (object.parent() && isWithin(*object.parent(), ancestor));
}

/// From an object's space to an ancestor's; for null, to the space that the root stands in.
QTransform transformUpTo(const DisplayObject& object, const DisplayObject* ancestor) {
    QTransform result;
    // The object's own matrix stands leftmost and so applies first. The ancestor must be on the
    // parent chain or null, or else the walk would run past the root.
    for (const DisplayObject* step = &object; step != ancestor; step = step->parent())
        result *= step->transformationMatrix();
    return result;
}

std::optional<double> unscaledLength(double length, double scale) {
    if (!std::isfinite(length))
        return std::nullopt;
    // A length of 100 under a scale of -2 is 50 unscaled. At scale 0 the length stays as it is,
    // which avoids dividing by zero.
    return std::max(0.0, scale == 0 ? length : length / std::abs(scale));
}

} // namespace

DisplayObject::~DisplayObject() {
    // The mask may outlive this object, and its list must not keep a dangling pointer.
    if (mask_)
        std::erase(mask_->maskedObjects, this);
}

bool DisplayObject::place(double Placement::* field, double value) {
    // The result tells the scale setters whether to call scaleChanged; a value that is not finite
    // is ignored.
    if (!std::isfinite(value) || placement.*field == value)
        return false;
    placement.*field = value;
    matrix.reset();
    markChanged(Change::Transform);
    return true;
}

void DisplayObject::setX(double x) {
    place(&Placement::x, x);
}

void DisplayObject::setY(double y) {
    place(&Placement::y, y);
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double scale) {
    if (place(&Placement::scaleX, scale))
        scaleChanged();
}

void DisplayObject::setScaleY(double scale) {
    if (place(&Placement::scaleY, scale))
        scaleChanged();
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double radians) {
    place(&Placement::rotation, radians);
}

void DisplayObject::setSkewX(double radians) {
    place(&Placement::skewX, radians);
}

void DisplayObject::setSkewY(double radians) {
    place(&Placement::skewY, radians);
}

void DisplayObject::setPivotX(double x) {
    place(&Placement::pivotX, x);
}

void DisplayObject::setPivotY(double y) {
    place(&Placement::pivotY, y);
}

void DisplayObject::alignPivot() {
    const QPointF center = localBounds().center();
    setPivotX(center.x());
    setPivotY(center.y());
}

void DisplayObject::setWidth(double width) {
    // Measures with a scale of 1 or -1, so the present size has no influence and a mirrored object
    // stays mirrored. With a natural width of 50 and a scale of -3, a width of 100 gives -2. An
    // object without width keeps its scale.
    Placement unscaled = placement;
    unscaled.scaleX = scaleX() < 0 ? -1 : 1;
    if (const double natural = boundsUnder(unscaled.toMatrix()).width(); natural > 0)
        setScaleX(unscaled.scaleX * width / natural);
}

void DisplayObject::setHeight(double height) {
    Placement unscaled = placement;
    unscaled.scaleY = scaleY() < 0 ? -1 : 1;
    if (const double natural = boundsUnder(unscaled.toMatrix()).height(); natural > 0)
        setScaleY(unscaled.scaleY * height / natural);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

QSizeF DisplayObject::boxWithWidth(QSizeF box, double width) const {
    // A width that is not finite sets no limit, so the box keeps its own.
    return {unscaledLength(width, scaleX()).value_or(box.width()), box.height()};
}

QSizeF DisplayObject::boxWithHeight(QSizeF box, double height) const {
    return {box.width(), unscaledLength(height, scaleY()).value_or(box.height())};
}

const QTransform& DisplayObject::transformationMatrix() const {
    if (!matrix)
        matrix = placement.toMatrix();
    return *matrix;
}

void DisplayObject::setTransformationMatrix(const QTransform& transform) {
    // The sum is finite only if all three parts are, so one test covers them.
    if (!std::isfinite(transform.determinant() + transform.dx() + transform.dy()))
        return;
    placement = Placement::fromMatrix(transform);
    // Keeps the matrix as given instead of one rebuilt from the placement, until the next single
    // change resets it.
    matrix = transform;
    markChanged(Change::Transform);
    scaleChanged();
}

void DisplayObject::setAlpha(double alpha) {
    if (std::isfinite(alpha) && std::clamp(alpha, 0.0, 1.0) != alpha_) {
        alpha_ = std::clamp(alpha, 0.0, 1.0);
        markChanged(Change::Appearance);
    }
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(visible_, visible) == visible)
        return;
    markChanged(Change::Appearance);
    if (stage_ && !visible)
        stage_->dropUnreachableFocus();
}

bool DisplayObject::isShown() const {
    // Every ancestor must be visible too, and off the stage nothing counts as shown.
    return stage_ && visible_ && (!parent_ || parent_->isShown());
}

bool DisplayObject::isInteractive() const {
    return stage_ && visible_ && touchable_ && (!parent_ || parent_->isInteractive());
}

void DisplayObject::setBlendMode(BlendMode mode) {
    if (std::exchange(blendMode_, mode) != mode)
        markChanged(Change::Content);
}

void DisplayObject::setFilter(const std::optional<Filter>& filter) {
    if (filter_ == filter)
        return;
    filter_ = filter;
    markChanged(Change::Content);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    // An object within its own mask would make markChanged go round in circles: up to the mask,
    // from there to the masked object, and up again.
    if (mask == mask_ || (mask && isWithin(*this, *mask)))
        return;
    if (mask_) {
        // The old mask lets go before it is marked and the new one is marked before it is linked,
        // so neither reports back to this object. The one mark at the end covers the change.
        std::erase(mask_->maskedObjects, this);
        mask_->markChanged(Change::Appearance);
    }
    mask_ = std::move(mask);
    if (mask_) {
        mask_->markChanged(Change::Appearance);
        mask_->maskedObjects.push_back(this);
    }
    if (stage_)
        stage_->watchMaskOf(*this, mask_ != nullptr);
    markChanged(Change::Mask);
}

QTransform DisplayObject::maskTransform() const {
    // A mask in the same tree is used where it stands. Otherwise its own matrix is read as
    // relative to the masked object. Needs a mask to be set.
    const bool standsOnList = mask_->parent_ && &rootOf(*mask_) == &rootOf(*this);
    return standsOnList ? mask_->transformTo(*this) : mask_->transformationMatrix();
}

QPainterPath DisplayObject::maskOutline() const {
    return mask_ ? maskTransform().map(mask_->outline()) : QPainterPath();
}

std::optional<QRectF> DisplayObject::clipRect() const {
    if (!mask_)
        return std::nullopt;
    const QPainterPath own = mask_->outline();
    const QTransform transform = maskTransform();
    // An empty outline gives an empty rectangle, which differs from no value: that means no mask,
    // or one that is not an upright rectangle.
    if (own.isEmpty())
        return QRectF();

    QPainterPath box;
    // Comparing paths includes the fill rule, so a rectangle with another rule would otherwise not
    // be recognised.
    box.setFillRule(own.fillRule());
    box.addRect(own.boundingRect());
    // Anything beyond moving and scaling, even a quarter turn, is left to the outline.
    if (transform.type() > QTransform::TxScale || own != box)
        return std::nullopt;
    return transform.mapRect(own.boundingRect());
}

void DisplayObject::noticeMaskMovement() {
    // markChanged only goes upwards, so a move of one of the mask's ancestors does not reach this
    // object that way. Comparing the transforms finds it. Call only while a mask is set.
    if (const QTransform now = maskTransform(); now != lastMaskTransform) {
        lastMaskTransform = now;
        markChanged(Change::Mask);
    }
}

bool DisplayObject::hitTestMask(QPointF point) const {
    return !mask_ || maskOutline().contains(point);
}

DisplayObject* DisplayObject::hitTest(QPointF point) {
    const QRectF area = localBounds();
    // The right and bottom edges are outside, so two neighbours that share an edge do not both
    // contain a point on it.
    const bool inside =
        point.x() >= area.left() && point.x() < area.right() && point.y() >= area.top() && point.y() < area.bottom();
    return inside && acceptsTouchAt(point) ? this : nullptr;
}

QPainterPath DisplayObject::outline() const {
    QPainterPath path;
    path.addRect(localBounds());
    return path;
}

void DisplayObject::removeFromParent() {
    if (parent_)
        parent_->removeChild(*this);
}

QTransform DisplayObject::transformTo(const DisplayObject& space) const {
    // Going only as far as the common ancestor keeps the result exact, and valid while that ancestor is scaled to zero.
    const DisplayObject* common = &space;
    // Ends with null when the two share no ancestor, and both paths then run to their roots. For
    // siblings at x = 10 and x = 30, the product moves by 10 and then by -30, so the first one's
    // origin is at -20 in the second.
    while (common && !isWithin(*this, *common))
        common = common->parent_;
    return transformUpTo(*this, common) * transformUpTo(space, common).inverted();
}

QTransform DisplayObject::globalTransform() const {
    return transformUpTo(*this, nullptr);
}

DrawMode DisplayObject::drawMode() const {
    // A mask that is an upright rectangle needs no raster, since clipRect can express it.
    return filter_ || (mask_ && !clipRect()) ? DrawMode::Raster : contentMode();
}

Changes DisplayObject::takeChanges() {
    return std::exchange(changes_, {});
}

void DisplayObject::markChanged(Change change) {
    changes_ |= change;
    // What happens inside a hidden object asks for no frame; showing the object again will.
    for (DisplayObject* step = this; step; step = step->parent_) {
        if (step != this)
            step->changes_ |= Change::Descendant;
        // Objects masked by this one or by an ancestor on the way see another mask now, so they
        // are marked as well.
        for (DisplayObject* masked : step->maskedObjects)
            masked->markChanged(Change::Mask);
        // The object's own change of appearance passes even when it is not drawn, because hiding
        // it needs a frame without it. Marks made before the walk stops remain.
        if (!step->isDrawn() && !(step == this && change == Change::Appearance))
            return;
    }
    if (stage_)
        stage_->requestSync();
}

void DisplayObject::moveToStage(Stage* stage) {
    Stage* const previous = stage_;
    if (stage == previous)
        return;

    // The whole subtree moves before anybody hears of it, so that listeners find a consistent list.
    Objects moved;
    assignStage(stage, moved);
    // Only now, when the subtree has left, can the old stage tell which focus is out of reach.
    if (previous)
        previous->dropUnreachableFocus();
    for (const auto& object : moved) {
        // A listener may move objects again during this loop, so each event is sent only if it
        // still holds. The list shares ownership, which keeps the objects alive until the end.
        if (previous && object->stage_ != previous)
            object->removedFromStage();
        if (stage && object->stage_ == stage)
            object->addedToStage();
    }
}

void DisplayObject::assignStage(Stage* stage, Objects& moved) {
    // The old stage must stop watching before its pointer is overwritten.
    if (mask_ && stage_)
        stage_->watchMaskOf(*this, false);
    stage_ = stage;
    if (mask_ && stage_)
        stage_->watchMaskOf(*this, true);

    // An object without a shared owner still changes stage and passes it on to its children, but
    // gets no event itself.
    if (auto self = shared(this))
        moved.push_back(std::move(self));
    if (const auto* container = asContainer()) {
        // Children follow their parent in the list, so a parent hears of the move first.
        for (const auto& child : container->children())
            child->assignStage(stage, moved);
    }
}

} // namespace vx
