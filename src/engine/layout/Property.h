#pragma once

#include <array>
#include <string_view>

/// The vocabulary of layout files.
namespace vx::Property {

inline constexpr const char* PROP_CHILDREN = "_children";
/// Written by the editor, and read by nobody.
inline constexpr const char* PROP_CHILD_INDEX = "child_index";
/// Kept by the node itself, whatever the file says under it: `Layout::currentFrame()`.
inline constexpr const char* PROP_CURRENT_FRAME = "_currentFrame";
inline constexpr const char* PROP_FRAMES = "_frames";
inline constexpr const char* PROP_INSTANCEOF = "_instanceof";
inline constexpr const char* PROP_LABEL_NAME = "label";
inline constexpr const char* PROP_NAME = "name";
/// Written by the editor, and read by nobody.
inline constexpr const char* PROP_NOT_EXPORTED = "not_exported";
/// Kept by the node itself, whatever the file says under it: `Layout::parent()`.
inline constexpr const char* PROP_PARENT = "_parent";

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
