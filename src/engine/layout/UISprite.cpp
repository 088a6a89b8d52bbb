/*
 * Layout nodes become display objects here, recursively through `makeNested`. A sprite converts a
 * single frame and adds the result once, whereas a clip converts every frame up front and later
 * only swaps the finished lists. The layout has a current frame of its own that the conversion
 * reads, so it must be set before `convertCurrentFrame` is called.
 */
#include "engine/layout/UISprite.h"

#include "engine/layout/Converter.h"
#include "engine/layout/UIImage.h"
#include "engine/layout/UITextField.h"

namespace vx {

void UISprite::setupView() {
    for (const auto& child : generateChildren(skinPartNames()))
        addChild(child);
}

UISprite::Children UISprite::generateChildren(const QStringList& leftOut) {
    Layout& layout = *settings().layout;
    // Layout frames count from 1, those of a clip from 0.
    layout.setCurrentFrame(1);
    if (const TexturePtr texture = Converter::getTextureFromCurrentLevel(layout, settings().textureSource))
        return {make<Image>(texture)};
    if (layout.kind() == Layout::Kind::Text)
        return {UITextField::makeAtOrigin(settings())};
    return convertCurrentFrame(leftOut);
}

UISprite::Children UISprite::convertCurrentFrame(const QStringList& leftOut) {
    Children converted;
    for (const LayoutPtr& node : settings().layout->children()) {
        if (auto child = leftOut.contains(node->name()) ? nullptr : convertChild(node))
            converted.push_back(std::move(child));
    }
    return converted;
}

std::shared_ptr<DisplayObject> UISprite::convertChild(const LayoutPtr& node) const {
    // The false flag keeps a nested view from binding skin parts of its own.
    const UISettings childSettings(node, settings().textureSource, false);
    if (node->kind() == Layout::Kind::Text)
        return make<UITextField>(childSettings);
    // Tested before the kind, so a clip that has a texture or a grid becomes one image and its
    // children are not converted. A node that is neither this, text nor a clip is dropped.
    if (node->scale9Grid() || Converter::getTextureFromCurrentLevel(*node, childSettings.textureSource))
        return make<UIImage>(childSettings);
    return node->kind() == Layout::Kind::Clip ? makeNested(childSettings) : nullptr;
}

void UISpriteClip::setupView() {
    generateFrames(skinPartNames());
    jumpToFrame(0);
}

void UISpriteClip::generateFrames(const QStringList& leftOut) {
    Layout& layout = *settings().layout;
    if (layout.totalFrames() <= 1) {
        frames.push_back(generateChildren(leftOut));
        return;
    }
    layout.forEachFrame([&] {
        const TexturePtr whole = Converter::getFrameTexture(layout, layout.currentFrame(), settings().textureSource);
        frames.push_back(whole ? Children{make<Image>(whole)} : convertCurrentFrame(leftOut));
    });
}

void UISpriteClip::jumpToFrame(int frame) {
    if (!hasFrameIndex(frame))
        throw Error("invalid frame");
    if (frame == shownFrame)
        return;

    // The new objects take over the place of the old frame's first one: if that was at index 2,
    // they go in at 2, 3 and so on, and what lay below stays below. After an empty frame they
    // start at 0.
    int place = 0;
    if (shownFrame >= 0 && !frames[shownFrame].empty()) {
        place = std::max(0, childIndex(*frames[shownFrame].front()));
        for (const auto& object : frames[shownFrame])
            object->removeFromParent();
    }
    shownFrame = frame;
    for (const auto& object : frames[frame])
        addChildAt(object, place++);
}

} // namespace vx
