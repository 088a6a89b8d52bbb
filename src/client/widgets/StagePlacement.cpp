/*
 * Places and scales views against the current stage size, and puts black quads behind them. The
 * alignment works from the room left over once the object's size is taken from the stage's. The
 * dark layers share one helper, which inserts the quad as the container's first child, so each
 * caller must give its area in the container's own coordinates.
 */
#include "client/widgets/StagePlacement.h"

#include "engine/display/Stage.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/RenderEngine.h"

namespace vx::Helpers {

namespace {

constexpr QSizeF HALF_DESIGN_SCREEN(512, 768);

QSizeF stageSize() {
    return DeviceInfo::stage().stageSize();
}

/// The share of the free room that lies before the object.
double leadingShare(HAlign align) {
    return align == HAlign::Left ? 0 : align == HAlign::Center ? 0.5 : 1;
}

double leadingShare(VAlign align) {
    return align == VAlign::Top ? 0 : align == VAlign::Center ? 0.5 : 1;
}

std::shared_ptr<Quad> putBlackBehind(DisplayObjectContainer& container, const QRectF& area, double alpha) {
    auto layer = make<Quad>(area.width(), area.height(), BLACK);
    layer->setName("darkLayer");
    layer->setPosition(area.topLeft());
    layer->setAlpha(alpha);
    // Index 0 puts the layer beneath the children that are already there.
    container.addChildAt(layer, 0);
    return layer;
}

} // namespace

void AlignToStage(DisplayObject& object, std::optional<HAlign> horizontal, std::optional<VAlign> vertical,
                  QPointF offset) {
    // The room is negative for an object larger than the stage: 100 too wide, centred, gives -50,
    // so it sticks out equally on both sides.
    const QSizeF room = stageSize() - object.bounds().size();
    if (horizontal)
        object.setX(room.width() * leadingShare(*horizontal) + offset.x());
    if (vertical)
        object.setY(room.height() * leadingShare(*vertical) + offset.y());
}

void ScaleToStage(DisplayObject& object, Stretch stretch) {
    // Both factors compare the stage with the object's present size, which is why they multiply
    // the present scale instead of replacing it.
    const double across = stageSize().width() / object.width();
    const double down = stageSize().height() / object.height();
    const auto scaleBy = [&object](double x, double y) {
        object.setScaleX(object.scaleX() * x);
        object.setScaleY(object.scaleY() * y);
    };
    switch (stretch) {
    case Stretch::Horizontal:
        return scaleBy(across, 1);
    case Stretch::HorizontalProportional:
        return scaleBy(across, across);
    case Stretch::Vertical:
        return scaleBy(1, down);
    case Stretch::VerticalProportional:
        return scaleBy(down, down);
    case Stretch::FullScreen:
        return scaleBy(across, down);
    }
}

double widenWithStage(DisplayObjectContainer& dialog, DisplayObject& panel, DisplayObject& closeButton) {
    // A panel of 800 on a stage half as wide again as the base becomes 1200. The shift is then
    // 200, and the close button moves by 400 to stay at the right edge.
    const double width = std::round(panel.width() * stageSize().width() / RenderEngine::Obj().baseWidth());
    const double shift = std::round((width - panel.width()) / 2);
    panel.setWidth(width);
    for (const auto& child : dialog.children()) {
        if (child.get() != &panel)
            child->setX(child->x() + (child.get() == &closeButton ? 2 * shift : shift));
    }
    return shift;
}

// The view is aligned before the area is worked out, since the area depends on where the view
// stands. The offset makes up for bounds that begin away from the position: a view at 100 whose
// bounds begin at 80 is moved 20 further right.
std::shared_ptr<Quad> addDarkLayer(DisplayObjectContainer& view, double alpha, std::optional<HAlign> horizontal,
                                   std::optional<VAlign> vertical) {
    // A panel's shadow begins left of and above the view's origin.
    AlignToStage(view, horizontal, vertical, view.position() - view.bounds().topLeft());
    // On the stage, the stage's rectangle is mapped back into the view: an unscaled view at (100,
    // 50) gets a layer from (-100, -50). Off the stage there is no such mapping to use, so the
    // layer is centred on the view's own content.
    QRectF area({}, stageSize());
    if (view.stage())
        area = view.globalTransform().inverted().mapRect(area);
    else
        area.moveCenter(view.localBounds().center());
    return putBlackBehind(view, area, alpha);
}

std::shared_ptr<Quad> addFullDarkBackground(DisplayObjectContainer& container, double alpha) {
    // Undoes the container's position alone, so the layer meets the stage's corner if the
    // container is unscaled and its parent starts there.
    return putBlackBehind(container, {-container.position(), stageSize()}, alpha);
}

std::shared_ptr<Quad> addHalfDarkBackground(DisplayObjectContainer& container, double alpha) {
    return putBlackBehind(container, {{}, HALF_DESIGN_SCREEN}, alpha);
}

std::shared_ptr<Quad> createDarkLayerPalette() {
    return make<Quad>(stageSize().width(), stageSize().height(), BLACK);
}

} // namespace vx::Helpers
