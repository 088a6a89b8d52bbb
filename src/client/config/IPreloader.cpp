#include "client/config/IPreloader.h"

#include "engine/render/RenderEngine.h"

namespace vx {

DisplayObjectContainer& IPreloader::hostView() {
    return RenderEngine::Obj().root();
}

} // namespace vx
