#pragma once

#include "engine/display/DisplayObjectContainer.h"

namespace vx {

/// The plain container, for grouping objects and as the base of views.
class Sprite : public DisplayObjectContainer {
public:
    Sprite() = default;
};

} // namespace vx
