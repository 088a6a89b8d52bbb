#pragma once

#include "engine/display/MovieClip.h"
#include "engine/display/UIInteractiveObjectSignalSet.h"
#include "engine/layout/UISettings.h"

namespace vx {

/// Shows the first texture in or below a layout node where the layout has it, as a nine-slice if the node has a grid.
class UIImage : public Image {
public:
    explicit UIImage(const UISettings& settings);
    explicit UIImage(TexturePtr texture = nullptr) : Image(std::move(texture)) {}

    UIInteractiveObjectSignalSet& signals();
    void RemoveEvent();

private:
    std::unique_ptr<UIInteractiveObjectSignalSet> signalSet;
};

/// Shows a layout clip as one texture per frame. It starts stopped, and advances by itself while it plays.
class UIImageClip : public MovieClip {
public:
    explicit UIImageClip(const UISettings& settings, double fps = DEFAULT_FPS);
    explicit UIImageClip(Textures textures = {}, double fps = DEFAULT_FPS);

    int totalFrames() const { return numFrames(); }
    /// Stops, and shows the frame. Frames count from 0.
    virtual void jumpToFrame(int frame);

    void play() override;
    void stop() override;
};

} // namespace vx
