/*
 * Fits the stage to the native stage and has texture pages decoded in the detail that the fit
 * calls for. Changes of size, mode or design size end in the two-argument `refit`, which computes
 * the fit, passes on the stage size and the density, and emits `refitted` last. `setUpRender` ties
 * the native signals to `running`, and `destroy` ends it. Pages being decoded ahead are remembered
 * until `isDecodingAhead` finds them done or gone.
 */
#include "engine/render/RenderEngine.h"

#include "engine/base/Runtime.h"
#include "engine/render/FrameStats.h"

namespace vx {

namespace {

// Textures often share a page, so each page is listed once: textures on pages A, A and B give A
// and B. A null atlas gives an empty list, which spares the callers a check.
std::vector<std::shared_ptr<const TexturePage>> pagesOf(const TextureAtlasPtr& atlas) {
    std::vector<std::shared_ptr<const TexturePage>> pages;
    for (const TexturePtr& texture : atlas ? atlas->getTextures() : Textures()) {
        if (std::ranges::find(pages, texture->page()) == pages.end())
            pages.push_back(texture->page());
    }
    return pages;
}

} // namespace

RenderEngine& RenderEngine::Obj() {
    return Runtime::get<RenderEngine>();
}

RenderEngine::RenderEngine() : fit{stage_->stageSize(), QRect(QPoint(), native.size())} {
    // Index 0 puts the root beneath the stage's other children, so what is added to the stage
    // later, such as the statistics, lies above it.
    stage_->addChildAt(root_, 0);
}

RenderEngine::~RenderEngine() {
    // The density is static and outlives this object, but only an engine with a window has set it.
    if (hasWindow)
        TexturePage::setScreenDensity(0);
}

void RenderEngine::attachWindow() {
    hasWindow = true;
    followScreenDensity();
}

void RenderEngine::setUpRender(const std::function<void()>& onReady) {
    // Ends the connections of an earlier call, so that a second one does not handle each signal
    // twice.
    running.end();
    native.resized.connect(running, [this] { handleRenderStageResize(); });
    native.activated.connect(running, [this] { handleStageActivated(); });
    native.deactivated.connect(running, [this] { handleStageDeactivated(); });
    // The stage is fitted before playing starts, so listeners of `onPlayingChange` and `onReady`
    // already find its final size.
    refit();
    handleStageActivated();
    if (onReady)
        onReady();
}

void RenderEngine::setupBaseScreenSize(int width, int height, double assetSize, std::vector<double> sizes) {
    // Sorted before the comparison, so {2, 1} counts as the same as {1, 2} and causes no refit.
    std::ranges::sort(sizes);
    if (base == QSize(width, height) && baseAssetSize == assetSize && assetSizes == sizes)
        return;
    base = {width, height};
    baseAssetSize = assetSize;
    assetSizes = std::move(sizes);
    setViewportMode(ViewportMode::FULLSCREEN);
}

void RenderEngine::destroy() {
    // Listeners go first, so the `setPlaying(false)` below tells none of them.
    onStageResize.removeAll();
    onPlayingChange.removeAll();
    running.end();
    setPlaying(false);
    root_->removeChildren();
    stage_->removeChildren();
}

void RenderEngine::setBaseWidth(int width) {
    base.setWidth(width);
    refit();
}

void RenderEngine::setBaseHeight(int height) {
    base.setHeight(height);
    refit();
}

void RenderEngine::setViewportMode(ViewportMode value) {
    mode = value;
    refit();
}

void RenderEngine::prepareToDraw(const TextureAtlasPtr& atlas) {
    if (!hasWindow)
        return;
    for (const auto& page : pagesOf(atlas))
        decodeAhead(page);
}

void RenderEngine::keepDecoded(const TextureAtlasPtr& atlas, Lifetime& lifetime) {
    prepareToDraw(atlas);
    for (const auto& page : pagesOf(atlas))
        page->keep(lifetime);
}

void RenderEngine::makeRoomFor(const TextureAtlasPtr& atlas, double scale) {
    // The scale is announced before decoding starts, so that the pages are decoded in the right
    // detail.
    for (const auto& page : pagesOf(atlas))
        page->makeRoomFor(scale);
    prepareToDraw(atlas);
}

void RenderEngine::decodeAhead(const std::shared_ptr<const TexturePage>& page) {
    page->decodeAhead();
    // Held weakly, so that waiting for a page does not keep it alive.
    decodingAhead.emplace_back(page);
}

void RenderEngine::letGoWhenUnseen(const TextureAtlasPtr& atlas) {
    for (const auto& page : pagesOf(atlas))
        page->mayLetGo();
}

bool RenderEngine::isDecodingAhead() {
    std::erase_if(decodingAhead, [](const std::weak_ptr<const TexturePage>& page) {
        const auto alive = page.lock();
        return !alive || !alive->isDecoding();
    });
    return !decodingAhead.empty();
}

QTransform RenderEngine::transformMatrix() const {
    const double scale = fit.contentScale();
    // The scale applies before the shift: with a scale of 1.5 and a viewport at x = 100, stage x =
    // 200 lands at 100 + 300 = 400.
    return QTransform::fromTranslate(fit.viewport.x(), fit.viewport.y()).scale(scale, scale);
}

void RenderEngine::setPlaying(bool value) {
    // The new value is stored before the signal, so listeners read it from `playing()`; setting
    // the same value again emits nothing.
    if (value != std::exchange(playing_, value))
        onPlayingChange(value);
}

void RenderEngine::handleStageDeactivated() {
    stage_->cancelTouch();
    setPlaying(false);
}

void RenderEngine::showStats() {
    if (!stats)
        stats = stage_->add<FrameStats>(frameDrawn);
    // Cancels the stage's scale, so the panel keeps its size in device pixels: at a content scale
    // of 2 it is scaled by 0.5.
    stats->setScale(1 / fit.contentScale());
    stats->setX(stage_->stageWidth() - stats->width());
}

void RenderEngine::handleRenderStageResize() {
    if (hasWindow && mode == ViewportMode::FULLSCREEN) {
        // A screen of the starting shape is filled to the edge again, without a bar left over from rounding.
        const bool hasSameShape = fitScreen(mode, base, native.size(), fit).stageSize == fit.stageSize;
        // Letterboxing here leaves `mode` and `base` alone, so the next resize is judged by
        // `FULLSCREEN` again.
        hasSameShape ? refit() : refit(ViewportMode::LETTERBOX, fit.stageSize);
    } else {
        refit();
    }
    onStageResize(screenWidth(), screenHeight());
}

void RenderEngine::refit() {
    // A missing design size is taken from the native stage once and then stays: a stage of 800 by
    // 600 still counts as the design after growing to 1000 by 600.
    if (base.width() <= 0)
        base.setWidth(native.size().width());
    if (base.height() <= 0)
        base.setHeight(native.size().height());
    refit(mode, base);
}

void RenderEngine::refit(ViewportMode how, QSize designSize) {
    screen = native.size();
    fit = fitScreen(how, designSize, screen, fit);
    // Measured against `base`, not `designSize`, which differs when a resized window is
    // letterboxed.
    scaleFactor_ = nearestAssetSize(assetSizes, baseAssetSize, base, fit.viewport.size());
    stage_->setStageSize(fit.stageSize);
    if (hasWindow)
        followScreenDensity();
    refitted();
}

/// The pictures on show are decoded again in the detail that the new density needs, while the window holds its frames.
void RenderEngine::followScreenDensity() {
    // Must precede the loop, since the pages judge their detail by this density.
    TexturePage::setScreenDensity(fit.contentScale());
    for (const auto& page : TexturePage::pagesInUse()) {
        if (page->needsOtherDetail())
            decodeAhead(page);
    }
}

} // namespace vx
