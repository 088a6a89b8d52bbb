/*
 * Both views take their textures from a layout node through Converter and are then placed by that
 * node. An image is fixed once constructed, while a clip joins the Juggler on `play` and leaves it
 * on `stop`.
 */
#include "engine/layout/UIImage.h"

#include "engine/base/Guard.h"
#include "engine/layout/Converter.h"

namespace vx {

namespace {

Layout& nodeOf(const UISettings& settings) {
    if (!settings.layout)
        throw Error("nativeItem not existed!!!");
    return *settings.layout;
}

} // namespace

UIImage::UIImage(const UISettings& settings) {
    const Layout& node = nodeOf(settings);
    QTransform inner;
    setTexture(Converter::getTextureFromOneFrameClip(node, settings.textureSource, &inner));
    Converter::resetTransform(*this, node);
    // `inner` was filled in by the texture lookup and is applied before the node's own matrix. It
    // is set after `resetTransform` so that the combined matrix is the one that stays.
    setTransformationMatrix(inner * node.transformationMatrix());
    setScale9Grid(node.scale9Grid());
}

UIInteractiveObjectSignalSet& UIImage::signals() {
    if (!signalSet)
        signalSet = std::make_unique<UIInteractiveObjectSignalSet>(*this);
    return *signalSet;
}

void UIImage::RemoveEvent() {
    if (signalSet)
        signalSet->removeAll();
}

UIImageClip::UIImageClip(const UISettings& settings, double fps)
    : UIImageClip(Converter::convertTextures(nodeOf(settings), settings.textureSource), fps) {
    // The layout needs no check here, since `nodeOf` has already thrown if it is null.
    Converter::resetTransform(*this, *settings.layout);
}

UIImageClip::UIImageClip(Textures textures, double fps) : MovieClip(std::move(textures), fps) {
    pause();
}

void UIImageClip::jumpToFrame(int frame) {
    // Stopping comes first, so that the requested frame is the last one set.
    stop();
    setCurrentFrame(frame);
}

void UIImageClip::play() {
    MovieClip::play();
    Juggler::Obj().add(*this);
}

void UIImageClip::stop() {
    if (isPlaying())
        MovieClip::stop();
    Juggler::Obj().remove(*this);
}

} // namespace vx
