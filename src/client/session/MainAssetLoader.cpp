/*
 * Reads the asset set and then the layout files one by one, and runs the waiting actions at the
 * end. start() fills the queue, and loadNextLayout() and addLayout() take turns until it is empty.
 */
#include "client/session/MainAssetLoader.h"

#include "client/config/Assets.h"
#include "engine/base/Clock.h"
#include "engine/base/Debug.h"
#include "engine/layout/Layout.h"
#include "engine/net/DataLoader.h"

namespace vx {

namespace {

/// Lets the login screen draw and take input between two layout files.
constexpr Milliseconds PAUSE_BETWEEN_LAYOUTS{50};

} // namespace

void MainAssetLoader::start() {
    if (std::exchange(started, true))
        return;
    std::ranges::copy(EmbeddedAssets::getLayoutNames(), std::back_inserter(layouts));
    Assets::Obj().initialise(loading, [this](double progress) {
        progressed(progress);
        if (progress == 1)
            loadNextLayout();
    });
}

void MainAssetLoader::whenLoaded(Lifetime& lifetime, std::function<void()> action) {
    if (done) {
        action();
        return;
    }
    loaded.connect(lifetime, std::move(action));
    start();
}

void MainAssetLoader::loadNextLayout() {
    if (layouts.empty()) {
        // Set before the signal, so that an action calling whenLoaded() runs at once. The
        // listeners are then removed, as their work is done once.
        done = true;
        loaded();
        loaded.removeAll();
        return;
    }
    // The file stays at the front of the queue while it loads, because the handlers read its name
    // and domain from there.
    DataLoader::load({layouts.front().file, ResponseType::Binary}, loading, [this](const DataLoaderResponse& response) {
        if (response.failed())
            Debug::report("Cannot load " + layouts.front().file + ": " + response.error);
        else
            addLayout(response.bytes);
    });
}

void MainAssetLoader::addLayout(const QByteArray& file) {
    try {
        Layout::appendDefinitions(layouts.front().domain, file);
    } catch (const std::exception& error) {
        Debug::report("Cannot use " + layouts.front().file + ": " + error.what());
        return;
    }
    layouts.pop_front();
    // With two files, the pause follows the first and none the second.
    Clock::Obj().after(loading, layouts.empty() ? 0ms : PAUSE_BETWEEN_LAYOUTS, [this] { loadNextLayout(); });
}

} // namespace vx
