#pragma once

#include "client/config/EmbeddedAssets.h"
#include "engine/base/Signal.h"

#include <deque>

namespace vx {

/// Loads what the lobby and the tables are made of, once in a run: first the asset set, then the layout files.
class MainAssetLoader {
public:
    /// The fraction of the asset set that is loaded.
    Signal<double> progressed;

    /// Starts the loading, unless it has been started before.
    void start();
    /// Starts it too. The action runs at once when all is loaded, and never when a layout file is unusable.
    void whenLoaded(Lifetime& lifetime, std::function<void()> action);

    bool isDone() const { return done; }

private:
    void loadNextLayout();
    void addLayout(const QByteArray& file);

    bool started = false;
    bool done = false;
    std::deque<EmbeddedAssets::LayoutFile> layouts;
    Signal<> loaded;
    Lifetime loading;
};

} // namespace vx
