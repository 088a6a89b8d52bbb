#pragma once

#include <array>
#include <string_view>

/// The vocabulary of layout files.
namespace vx::Property {

inline constexpr const char* PROP_CHILDREN = "_children";
inline constexpr const char* PROP_FRAMES = "_frames";
inline constexpr const char* PROP_INSTANCEOF = "_instanceof";
inline constexpr const char* PROP_LABEL_NAME = "label";
inline constexpr const char* PROP_NAME = "name";

/// The keys that a clip keeps on itself. All its others live in its frames.
inline constexpr std::array<std::string_view, 14> NODE_LEVEL_KEYS = {
    "_instanceof", "name",   "visible", "alpha", "transform", "x",           "y",
    "scaleX",      "scaleY", "skewX",   "skewY", "rotation",  "totalFrames", "scale9Grid"};

inline constexpr const char* KIND_CLIP = "#clip";
inline constexpr const char* KIND_TEXT = "#text";
inline constexpr const char* KIND_BITMAP = "#bitmap";
inline constexpr const char* KIND_BITMAP_DATA = "#bitmapData";
inline constexpr const char* KIND_RECTANGLE = "#rectangle";

} // namespace vx::Property
