#pragma once

#include "engine/base/Managed.h"
#include "engine/display/Filter.h"
#include "engine/display/TextFormat.h"
#include "engine/layout/UISettings.h"

#include <QStringList>

namespace vx {
class DisplayObject;
class TextInput;
} // namespace vx

/// Finds in layout nodes what display objects are made of. A search through frames leaves each node at its first.
namespace vx::Converter {

/// Gives the object the node's name, visibility, opacity and matrix.
void resetTransform(DisplayObject& object, const Layout& node);

/// The texture of the node itself: a bitmap's picture, or the one that stands for a clip's whole current frame.
TexturePtr getTextureFromCurrentLevel(const Layout& node, const TextureSource& source);

/// The texture that stands for a whole frame: the name of the node's symbol, or its own, followed by "0000" for
/// frame 1.
TexturePtr getFrameTexture(const Layout& node, int frame, const TextureSource& source);

/// The first texture in or below the node's current frame. `matrix` is followed by the way up from it to the node.
TexturePtr getTextureFromOneFrameClip(const Layout& node, const TextureSource& source, QTransform* matrix = nullptr);

/// One texture per frame; a frame without one gets an empty texture.
Textures convertTextures(Layout& node, const TextureSource& source);

/// The text field in or below the node, in any frame. `matrix` is followed by the matrices on the way down to it.
LayoutPtr getLayoutTextField(const LayoutPtr& node, QTransform* matrix = nullptr);

/// The current frame's text field named "label", or else its top-most one.
LayoutPtr getLabelFromOneFrameClip(const LayoutPtr& node, const QStringList& namesToIgnore = {});

TextFormat getTextFormat(const Layout& textNode);

/// From the node's own space to the space that `space`, or its top-most ancestor, stands in.
QTransform getConcatenatedMatrix(const Layout& node, const Layout* space = nullptr);

/// While it is on, bitmaps take no picture from an atlas but one of a random colour in their size, made once per
/// name. It is a help for laying out views before their art exists.
bool AUTO_CREATE_TEXTURE();
void setAutoCreateTexture(bool isOn);

/// An input sized, styled and placed like a `UITextInput` of the node; null when the node has no text field.
std::shared_ptr<TextInput> convertTextInput(const LayoutPtr& node);
/// Sizes and styles the input like the text field in or below the node, and places it by the node. False when there
/// is no text field.
bool applyTextField(TextInput& input, const LayoutPtr& node);

/// The object's bounds in that space on whole units, widened by what its filter draws and by the margin on each side.
QRectF getRealBounds(const DisplayObject& object, const DisplayObject& space, double margin = 0);

/// A picture of the object and all below it, without its own alpha, as it lies on the stage (or in the space of its
/// top-most ancestor), within `getRealBounds` in that space. `matrix`, when given, is set to the way from the
/// picture's pixels back to the object's own space. A hidden or empty object gives a null image.
QImage renderClipToBitmapData(const DisplayObject& object, double margin = 0,
                              const std::optional<ColorMatrixFilter>& colorTransform = std::nullopt,
                              QTransform* matrix = nullptr);

/// The most constructor arguments that `instance` passes on.
inline constexpr int MAX_INSTANCE_ARGUMENTS = 10;

/// A new `T` made from the arguments; null for more than ten of them.
template <typename T, typename... Args>
std::shared_ptr<T> instance(Args&&... arguments) {
    if constexpr (sizeof...(Args) > MAX_INSTANCE_ARGUMENTS)
        return nullptr;
    else if constexpr (std::derived_from<T, Managed>)
        return make<T>(std::forward<Args>(arguments)...);
    else
        return std::make_shared<T>(std::forward<Args>(arguments)...);
}

} // namespace vx::Converter
