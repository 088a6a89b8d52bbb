#include "client/config/PreloaderAssets.h"

#include "client/config/GameSetting.h"
#include "engine/base/Debug.h"
#include "engine/base/Guard.h"
#include "engine/base/RunAhead.h"
#include "engine/base/Runtime.h"
#include "engine/layout/Layout.h"
#include "engine/net/DataLoader.h"
#include "engine/render/RenderEngine.h"

namespace vx {
namespace {

const QString NAME = QStringLiteral("preloader");
const QString LAYOUT_FILE = QStringLiteral("assets/preloader.layout");

} // namespace

PreloaderAssets& PreloaderAssets::Obj() {
    return Runtime::get<PreloaderAssets>();
}

void PreloaderAssets::initialise(Lifetime& lifetime, std::function<void()> onComplete) {
    onLoaded = {lifetime, std::move(onComplete)};
    set.enqueueAtlas(NAME, "?v=" + GameSetting::Obj().VersionStr());
    set.enqueueSound("mouseClick");
    loadLayout();
    set.loadQueue(loading, [this](double progress) {
        if (progress < 1)
            return;
        RenderEngine::Obj().prepareToDraw(set.getTextureAtlas(NAME));
        isQueueLoaded = true;
        completeWhenReady();
    });
}

void PreloaderAssets::loadLayout() {
    DataLoader::load({LAYOUT_FILE, ResponseType::Binary}, loading, [this](const DataLoaderResponse& response) {
        if (response.failed())
            return reportUnusableLayout(response.error);
        const auto build = [file = response.bytes] { return Layout::buildDefinitions(NAME, file); };
        // In a window it is read and its nodes built on another thread while the atlas and the sound load and the
        // first frame is drawn. The future hands the nodes over, and that thread keeps none of them.
        layout = RenderEngine::Obj().isShownInWindow() ? runAhead(build) : std::async(std::launch::deferred, build);
        completeWhenReady();
    });
}

void PreloaderAssets::completeWhenReady() {
    if (!isQueueLoaded || !layout.valid())
        return;
    // The layout began with the atlas and is smaller, so it has almost always been read by now.
    try {
        Layout::setDefinitions(NAME, layout.get());
    } catch (const Error& error) {
        return reportUnusableLayout(error.what());
    }
    onLoaded.callOnce();
}

void PreloaderAssets::reportUnusableLayout(const QString& reason) {
    Debug::report("Cannot start with " + LAYOUT_FILE + ": " + reason);
}

} // namespace vx
