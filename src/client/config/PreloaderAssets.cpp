#include "client/config/PreloaderAssets.h"

#include "client/config/GameSetting.h"
#include "engine/base/Debug.h"
#include "engine/base/Guard.h"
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
    set.loadQueue(loading, [this](double progress) {
        if (progress < 1)
            return;
        RenderEngine::Obj().prepareToDraw(set.getTextureAtlas(NAME));
        loadLayout();
    });
}

void PreloaderAssets::loadLayout() {
    DataLoader::load({LAYOUT_FILE, ResponseType::Binary}, loading, [this](const DataLoaderResponse& response) {
        try {
            if (response.failed())
                throw Error(response.error);
            Layout::setDefinitions(NAME, response.bytes);
        } catch (const Error& error) {
            Debug::report("Cannot start with " + LAYOUT_FILE + ": " + error.what());
            return;
        }
        onLoaded.callOnce();
    });
}

} // namespace vx
