#pragma once

/// Tests of the platform and the screen, on the facts of the native stage.
namespace vx::Mobile {

inline constexpr int iOS_MARGIN = 40;
inline constexpr int iPHONE_RETINA_WIDTH = 640;
inline constexpr int iPHONE_RETINA_HEIGHT = 960;
inline constexpr int iPHONE5_RETINA_HEIGHT = 1136;
inline constexpr int iPAD_WIDTH = 768;
inline constexpr int iPAD_HEIGHT = 1024;
inline constexpr int iPAD_RETINA_WIDTH = 1536;
inline constexpr int iPAD_RETINA_HEIGHT = 2048;

bool isIOS();
bool isAndroid();
bool isLandscapeMode();

/// These three are false anywhere but on iOS.
bool isRetina();
bool isIpad();
bool isIphone5();

} // namespace vx::Mobile
