#include "client/widgets/LoadingAnimation.h"

#include "client/widgets/ViewSettings.h"
#include "engine/base/Pool.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/layout/Converter.h"
#include "engine/render/RenderEngine.h"

namespace vx {

namespace {

/// The art is as large as the spinner on a button, so at scale 1 it has pixels to spare.
Textures spinnerFrames() {
    const UISettings settings = viewSettings("preloader/loading_animation");
    Textures frames = Converter::convertTextures(*settings.layout, settings.textureSource);
    for (TexturePtr& frame : frames)
        frame = frame->shrunk(LoadingAnimation::BUTTON_SCALE);
    return frames;
}

} // namespace

LoadingAnimation::LoadingAnimation(FromPool) : UIImageClip(spinnerFrames()) {
    setName("spinner");
}

std::shared_ptr<LoadingAnimation> LoadingAnimation::Get() {
    auto spinner = Pool<LoadingAnimation>::take(FromPool());
    // The login screen's atlas, which the spinner shares, goes while the lobby is in front.
    RenderEngine::Obj().prepareToDraw(viewSettings("preloader/loading_animation").textureSource.atlas);
    spinner->setScale(1);
    spinner->setPosition(0, 0);
    spinner->setVisible(true);
    spinner->setTouchable(false);
    spinner->alignPivot();
    spinner->play();
    return spinner;
}

void LoadingAnimation::Dispose(const std::shared_ptr<LoadingAnimation>& spinner) {
    if (!spinner)
        return;
    Pool<LoadingAnimation>::give(spinner);
    spinner->stop();
    spinner->removeFromParent();
}

void LoadingAnimation::showOver(const DisplayObject& object, double scale, Lifetime& lifetime) {
    if (!object.parent())
        return;
    const auto spinner = Get();
    spinner->setScale(scale);
    spinner->setPosition(object.bounds().center());
    object.parent()->addChild(spinner);
    lifetime.onEnd([spinner] { Dispose(spinner); });
}

} // namespace vx
