/*
 * Copies a layout node's settings for one background atlas and clears `needToApplyLayout` in the
 * copy.
 */
#include "client/widgets/Backgrounds.h"

#include "client/widgets/ViewSettings.h"

namespace vx {

UISettings backgroundSettings(const UISettings& settings, BackgroundAtlas atlas) {
    // Indexed by the enum's value, so the order must match: `Second` is 1, "backgrounds2".
    constexpr std::array ATLAS_NAMES{"backgrounds", "backgrounds2", "backgrounds3"};
    UISettings background = withAtlas(settings, ATLAS_NAMES[std::size_t(atlas)]);
    background.needToApplyLayout = false;
    return background;
}

} // namespace vx
