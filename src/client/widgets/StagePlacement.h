#pragma once

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Quad.h"
#include "engine/display/TextFormat.h"

namespace vx {

/// The proportional kinds scale both axes by the factor that the named one needs.
enum class Stretch { Horizontal, HorizontalProportional, Vertical, VerticalProportional, FullScreen };

/// Placing views on the stage, and the dark layers behind them.
namespace Helpers {

/// An alignment that is not given leaves that coordinate alone.
void AlignToStage(DisplayObject& object, std::optional<HAlign> horizontal, std::optional<VAlign> vertical = {},
                  QPointF offset = {});
void ScaleToStage(DisplayObject& object, Stretch stretch);
/// Widens a dialog's panel by the share by which the stage is wider than the design. The close button keeps to the
/// right edge and the other children to the middle. Gives how far those have moved.
double widenWithStage(DisplayObjectContainer& dialog, DisplayObject& panel, DisplayObject& closeButton);

/// Aligns the view and puts a dark layer that covers the stage behind all its children. The layer takes touches, and
/// counts towards the view's size from then on. A dialog derives from `ModalForm` instead.
std::shared_ptr<Quad> addDarkLayer(DisplayObjectContainer& view, double alpha = 0.8,
                                   std::optional<HAlign> horizontal = HAlign::Center,
                                   std::optional<VAlign> vertical = VAlign::Center);
std::shared_ptr<Quad> addFullDarkBackground(DisplayObjectContainer& container, double alpha = 1);
/// Half of the design screen, at the container's origin.
std::shared_ptr<Quad> addHalfDarkBackground(DisplayObjectContainer& container, double alpha = 1);
/// A black rectangle of the stage's size.
std::shared_ptr<Quad> createDarkLayerPalette();

} // namespace Helpers

} // namespace vx
