#pragma once

#include "engine/base/Managed.h"
#include "engine/base/Signal.h"
#include "engine/display/Filter.h"
#include "engine/display/Input.h"
#include "engine/display/Placement.h"

#include <QFlags>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace vx {

class DisplayObjectContainer;
class Stage;

/// `None` promises that the object covers what lies below it, so a renderer may skip blending.
enum class BlendMode { Normal, None };

/// What has happened to an object since a renderer last took its changes.
enum class Change : std::uint8_t {
    Transform = 1,
    Appearance = 2, ///< Its alpha or visibility.
    Content = 4,    ///< What it draws itself, its filter or its blend mode. Its draw mode may be another one now.
    Mask = 8,       ///< Its mask, or where that lies in its own space. Its draw mode may be another one now.
    Children = 16,  ///< The list of its children.
    Descendant = 32 ///< Something below it.
};
using Changes = QFlags<Change>;

/// The cheapest way for a renderer to show an object.
enum class DrawMode {
    Children,  ///< A DisplayObjectContainer: mirror its children.
    Rectangle, ///< A Quad: fill `localBounds()` with its colour.
    Patches,   ///< An Image: draw its `patches()`.
    Raster     ///< Text, shapes, tints, filters and shaped masks: show `rasterize()` of it and all below it.
};

/// A node of the display list: it has a place in its parent, can be hit by a touch, and remembers what changed.
/// It draws nothing to a window by itself. Values that are not finite are ignored by the setters.
class DisplayObject : public Managed {
public:
    ~DisplayObject() override;

    /// Every touch on this object or inside it, innermost object first.
    Signal<Touch> touched;
    /// The mouse came to rest over this object or anything inside it (true), or left it (false).
    Signal<bool> hoverChanged;
    /// Keys pressed while this object or one inside it has the focus. The stage hears every key.
    Signal<KeyEvent&> keyDown;
    Signal<> addedToStage;
    /// Sent when the object has left the stage.
    Signal<> removedFromStage;

    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    double x() const { return placement.x; }
    double y() const { return placement.y; }
    QPointF position() const { return {x(), y()}; }
    virtual void setX(double x);
    virtual void setY(double y);
    void setPosition(double x, double y);
    void setPosition(QPointF position) { setPosition(position.x(), position.y()); }

    double scaleX() const { return placement.scaleX; }
    double scaleY() const { return placement.scaleY; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);

    double rotation() const { return placement.rotation; }
    double skewX() const { return placement.skewX; }
    double skewY() const { return placement.skewY; }
    void setRotation(double radians);
    void setSkewX(double radians);
    void setSkewY(double radians);

    double pivotX() const { return placement.pivotX; }
    double pivotY() const { return placement.pivotY; }
    void setPivotX(double x);
    void setPivotY(double y);
    /// Puts the pivot at the centre of the object's own bounds.
    void alignPivot();

    /// The size as the parent sees it. Setting it scales the object and keeps a mirrored object mirrored.
    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// From the object's own space to its parent's. Setting it resets the pivot and does not go through `setX`.
    const QTransform& transformationMatrix() const;
    void setTransformationMatrix(const QTransform& transform);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool touchable() const { return touchable_; }
    virtual void setTouchable(bool touchable) { touchable_ = touchable; }
    /// True on a stage with this object and all its ancestors visible.
    bool isShown() const;
    /// True when it is shown and it and all its ancestors are touchable.
    bool isInteractive() const;

    /// The mouse shows the cursor of the innermost object under it that asks for another one than the arrow.
    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor cursor) { cursor_ = cursor; }

    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode);
    const std::optional<Filter>& filter() const { return filter_; }
    void setFilter(const std::optional<Filter>& filter);

    /// A mask limits drawing and hit tests to its outline and is itself neither drawn nor hit. One that has a parent
    /// stays where it stands on the display list; one without lies in this object's own space and moves with it.
    DisplayObject* mask() const { return mask_.get(); }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return !maskedObjects.empty(); }

    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    void removeFromParent();

    /// The bounds in the object's own space. Hidden children count; masks and filters do not change them.
    virtual QRectF localBounds() const = 0;
    /// The bounds in the parent's space.
    QRectF bounds() const { return boundsUnder(transformationMatrix()); }
    QRectF boundsIn(const DisplayObject& space) const { return boundsUnder(transformTo(space)); }
    /// The bounds after a transform from the object's own space.
    virtual QRectF boundsUnder(const QTransform& transform) const { return transform.mapRect(localBounds()); }

    /// From the object's own space to another object's.
    QTransform transformTo(const DisplayObject& space) const;
    /// From the object's own space to the stage, or to the space that its top-most ancestor stands in.
    QTransform globalTransform() const;
    QPointF localToGlobal(QPointF point) const { return globalTransform().map(point); }
    QPointF globalToLocal(QPointF point) const { return globalTransform().inverted().map(point); }

    /// The top-most visible and touchable object at a point of this object's own space, or null.
    virtual DisplayObject* hitTest(QPointF point);
    /// Whether the mask, if there is one, lets a point of this object's own space through.
    bool hitTestMask(QPointF point) const;

    // What follows serves renderers.

    /// Gives the pending changes and forgets them. A new object has them all. A renderer may leave a hidden object's
    /// children unvisited; below a rasterised one it calls `discardChanges`.
    Changes takeChanges();
    Changes changes() const { return changes_; }
    /// Forgets the changes of this object and of all below it.
    virtual void discardChanges() { changes_ = {}; }

    /// False for an object that is hidden, fully transparent or in use as a mask.
    bool isDrawn() const { return visible_ && alpha_ > 0 && !isMask(); }
    DrawMode drawMode() const;
    /// The mask in the object's own space, when it is an upright rectangle there. Any other mask means `Raster`.
    std::optional<QRectF> clipRect() const;
    /// The outline of the mask in the object's own space.
    QPainterPath maskOutline() const;

    /// Draws the object's own content in its own space, without children, alpha, mask or filter.
    virtual void paint(QPainter& /*painter*/) const {}
    /// The area that `paint` may touch.
    virtual QRectF paintBounds() const { return localBounds(); }
    /// The area that the object lets through as a mask, in its own space.
    virtual QPainterPath outline() const;
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }

protected:
    DisplayObject() = default;

    void markChanged(Change change);
    /// The draw mode when neither filter nor mask has a say.
    virtual DrawMode contentMode() const { return DrawMode::Raster; }
    virtual void scaleChanged() {}
    /// For objects whose size is a box and not a scale: the box that the parent sees at this width or height.
    QSizeF boxWithWidth(QSizeF box, double width) const;
    QSizeF boxWithHeight(QSizeF box, double height) const;
    /// Whether the object is visible and touchable and its mask lets the point through.
    bool acceptsTouchAt(QPointF point) const { return visible_ && touchable_ && hitTestMask(point); }

private:
    friend class DisplayObjectContainer;
    friend class Stage;

    using Objects = std::vector<std::shared_ptr<DisplayObject>>;

    bool place(double Placement::* field, double value);
    QTransform maskTransform() const;
    void noticeMaskMovement();
    void moveToStage(Stage* stage);
    void assignStage(Stage* stage, Objects& moved);

    QString name_;
    Placement placement;
    mutable std::optional<QTransform> matrix;
    double alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    Cursor cursor_ = Cursor::Arrow;
    BlendMode blendMode_ = BlendMode::Normal;
    Changes changes_ = Changes::fromInt(0x3F);
    std::optional<Filter> filter_;
    std::shared_ptr<DisplayObject> mask_;
    QTransform lastMaskTransform;
    std::vector<DisplayObject*> maskedObjects;
    DisplayObjectContainer* parent_ = nullptr;
    Stage* stage_ = nullptr;
};

} // namespace vx

Q_DECLARE_OPERATORS_FOR_FLAGS(vx::Changes)
