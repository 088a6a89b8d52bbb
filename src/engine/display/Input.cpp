/*
 * Converts stage positions into an object's own space.
 */
#include "engine/display/Input.h"

#include "engine/display/DisplayObject.h"

namespace vx {

QPointF Touch::location(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

QPointF Touch::movement(const DisplayObject& space) const {
    // Both ends are converted before subtracting, so the offset of the space cancels out.
    return space.globalToLocal(position) - space.globalToLocal(previousPosition);
}

} // namespace vx
