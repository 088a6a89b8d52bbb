#pragma once

#include "engine/display/TextFormat.h"
#include "engine/layout/UISettings.h"

#include <QStringList>

namespace vx {
class DisplayObject;
}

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

} // namespace vx::Converter
