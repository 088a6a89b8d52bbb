#pragma once

/// The names of the ways in which a view may be aligned to the stage, as layouts may carry them. Nothing reads them:
/// views are aligned in code.
namespace vx::UIStageAlign {

inline constexpr const char* LEFT = "left";
inline constexpr const char* RIGHT = "right";
inline constexpr const char* TOP = "top";
inline constexpr const char* BOTTOM = "bottom";
inline constexpr const char* CENTER = "center";
inline constexpr const char* STRECH_HORIZONTAL = "strech_horizontal";
inline constexpr const char* STRECH_HORIZONTAL_PROPORTIONAL = "strech_horizontal_proportional";
inline constexpr const char* STRECH_VERTICAL = "strech_vertical";
inline constexpr const char* STRECH_VERTICAL_PROPORTIONAL = "strech_vertical_proportional";
inline constexpr const char* STRECH_FULLSCREEN = "strech_fullscreen";

} // namespace vx::UIStageAlign
