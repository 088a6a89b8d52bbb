/*
 * Lays out the loading screen's parts against the stage and moves the spinner on by one frame at
 * each clock tick until dispose() ends that subscription.
 */
#include "app/PreloaderScreen.h"

#include "client/widgets/StagePlacement.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Clock.h"
#include "engine/platform/DeviceInfo.h"

namespace vx {

PreloaderScreen::PreloaderScreen() : UIHolder(viewSettings("preloader/loading_screen_background")) {}

void PreloaderScreen::declareParts(PartBinder& parts) {
    parts.bind("background", background);
    parts.bind("loadingText", loadingText);
    parts.bind("loading", loading);
    parts.bind("tamberloLogo", tamberloLogo);
    parts.bind("zrLogo", zrLogo);
}

void PreloaderScreen::built() {
    Helpers::ScaleToStage(*background, Stretch::FullScreen);
    background->setBlendMode(BlendMode::None);
    loadingText->textField()->setFont({});

    Helpers::AlignToStage(*loadingText, HAlign::Center);
    Helpers::AlignToStage(*tamberloLogo, HAlign::Center);
    Helpers::AlignToStage(*zrLogo, HAlign::Center);
    loading->alignPivot();
    loading->setX(DeviceInfo::StageWidth() / 2.0);

    Clock::Obj().everyFrame(spinning, [this](double) { turnSpinner(); });
}

void PreloaderScreen::turnSpinner() {
    // Wraps round to the first frame. With 12 frames, 10 is followed by 11, and 11 gives 12, which
    // is not below the total, so 0 follows.
    const int next = loading->currentFrame() + 1;
    loading->setCurrentFrame(next < loading->totalFrames() ? next : 0);
}

void PreloaderScreen::dispose() {
    // The frame callback holds a bare this, so it is stopped before the screen leaves the display.
    spinning.end();
    removeFromParent();
}

} // namespace vx
