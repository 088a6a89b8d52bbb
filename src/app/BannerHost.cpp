/*
 * Shows one promotion banner at a time and takes it away again. A request closes the banner before
 * it, adds a hidden one and starts loading; the answer then decides between the dark layer and the
 * caller's callback for no adverts.
 */
#include "app/BannerHost.h"

#include "app/banner/MobileBanner.h"
#include "engine/base/Clock.h"
#include "engine/display/Quad.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/RenderEngine.h"

namespace vx {

namespace {

constexpr double SHARE_OF_STAGE = 0.5;
constexpr Rgb DARK_LAYER_COLOR = 0x13274D;
constexpr double DARK_LAYER_ALPHA = 0.85;
constexpr Milliseconds DARK_LAYER_LINGERS{5};

} // namespace

void BannerHost::show(const BannerRequest& request, Callback<> onNoAdverts) {
    // A request that comes during loading is dropped whole, and its onNoAdverts is not called.
    if (std::exchange(isLoading, true))
        return;
    remove();

    // On the stage itself, so that it lies above everything in the root.
    banner = RenderEngine::Obj().stage().add<MobileBanner>();
    // Fits the banner into half the stage with its proportions kept: 800x400 on a stage of
    // 1000x600 gives 0.5 * min(1.25, 1.5) = 0.625, so 500x250.
    banner->setScale(SHARE_OF_STAGE * std::min(DeviceInfo::StageWidth() / banner->width(),
                                               DeviceInfo::StageHeight() / banner->height()));
    banner->setVisible(false);
    // The removal waits for the clock instead of closing the banner from within its own button's
    // signal.
    banner->GetCloseButton().clickTap.connect(
        showing, [this] { Clock::Obj().after(showing, DARK_LAYER_LINGERS, [this] { remove(); }); });

    const auto onSuccess = [this, request, onNoAdverts](const QStringList& adverts) {
        isLoading = false;
        if (request.isAdvertising && adverts.isEmpty())
            onNoAdverts();
        else if (banner->visible())
            darken();
    };
    banner->Init(request, {showing, onSuccess}, {showing, [this] { isLoading = false; }});
}

void BannerHost::darken() {
    darkLayer =
        RenderEngine::Obj().root().add<Quad>(DeviceInfo::StageWidth(), DeviceInfo::StageHeight(), DARK_LAYER_COLOR);
    darkLayer->setName("bannerDarkLayer");
    darkLayer->setAlpha(DARK_LAYER_ALPHA);
}

void BannerHost::remove() {
    showing.end();
    // The member is emptied before Close() runs, so a nested call would find no banner to close
    // again.
    if (banner)
        std::exchange(banner, nullptr)->Close();
    if (darkLayer)
        std::exchange(darkLayer, nullptr)->removeFromParent();
}

} // namespace vx
