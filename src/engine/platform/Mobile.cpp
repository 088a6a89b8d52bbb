/*
 * Answers from the stage's device facts alone: the platform from the start of the runtime version,
 * the kind of device from exact side lengths of the full screen. The facts are read anew at each
 * call.
 */
#include "engine/platform/Mobile.h"

#include "engine/platform/NativeStage.h"

namespace vx::Mobile {

namespace {

const DeviceFacts& facts() {
    return NativeStage::Obj().facts();
}

// True when either the width or the height equals one of the lengths.
bool hasSideOf(std::initializer_list<int> lengths) {
    const QSize screen = facts().fullScreenSize;
    return std::ranges::any_of(lengths, [&](int side) { return side == screen.width() || side == screen.height(); });
}

} // namespace

bool isIOS() {
    return facts().runtimeVersion.startsWith("IOS");
}

bool isAndroid() {
    return facts().runtimeVersion.startsWith("AND");
}

bool isLandscapeMode() {
    return facts().fullScreenSize.width() > facts().fullScreenSize.height();
}

bool isRetina() {
    return isIOS() && (isLandscapeMode() ? hasSideOf({iPHONE_RETINA_HEIGHT, iPHONE5_RETINA_HEIGHT, iPAD_RETINA_HEIGHT})
                                         : hasSideOf({iPHONE_RETINA_WIDTH, iPAD_RETINA_WIDTH}));
}

bool isIpad() {
    return isIOS() && (isLandscapeMode() ? hasSideOf({iPAD_HEIGHT, iPAD_RETINA_HEIGHT})
                                         : hasSideOf({iPAD_WIDTH, iPAD_RETINA_WIDTH}));
}

bool isIphone5() {
    // The height may come with or without the margin: 1136, or 1136 - 40 = 1096.
    const int height = facts().fullScreenSize.height();
    return isIOS() && (height == iPHONE5_RETINA_HEIGHT || height == iPHONE5_RETINA_HEIGHT - iOS_MARGIN);
}

} // namespace vx::Mobile
