#pragma once

#include "engine/display/TextureAtlas.h"
#include "engine/layout/Layout.h"

namespace vx {

/// Where a view's textures come from: an atlas, one texture that stands for every node, or nothing.
struct TextureSource {
    TextureSource() = default;
    TextureSource(std::nullptr_t) {}
    TextureSource(TextureAtlasPtr atlas) : atlas(std::move(atlas)) {}
    TextureSource(TexturePtr texture) : single(std::move(texture)) {}

    TexturePtr texture(const QString& name) const { return single || !atlas ? single : atlas->getTexture(name); }

    TextureAtlasPtr atlas;
    TexturePtr single;
};

/// What a view is built from. Without a layout, a holder is an empty container.
struct UISettings {
    UISettings() = default;
    UISettings(LayoutPtr layout, TextureSource textureSource, bool needToApplyLayout = true)
        : layout(std::move(layout)), textureSource(std::move(textureSource)), needToApplyLayout(needToApplyLayout) {}

    LayoutPtr layout;
    TextureSource textureSource;
    /// False builds the view without binding its skin parts.
    bool needToApplyLayout = true;
};

} // namespace vx
