/*
 * Fetches the shared layers from `Runtime`; their constructor hangs the common holder under the
 * engine's root.
 */
#include "client/widgets/DisplayLayers.h"

#include "engine/base/Runtime.h"
#include "engine/render/RenderEngine.h"

namespace vx {

DisplayLayers& DisplayLayers::Obj() {
    return Runtime::get<DisplayLayers>();
}

DisplayLayers::DisplayLayers() {
    RenderEngine::Obj().root().addChild(holder);
}

} // namespace vx
