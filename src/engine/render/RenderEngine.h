#pragma once

#include "engine/base/Clock.h"
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextureAtlas.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/ViewportMode.h"

namespace vx {

/// Holds the stage and its root, and fits them to the native stage. It draws nothing and needs no window: a `Window`
/// shows it, and a test just reads the display list.
class RenderEngine {
public:
    static RenderEngine& Obj();
    RenderEngine();
    ~RenderEngine();
    RenderEngine(const RenderEngine&) = delete;
    RenderEngine& operator=(const RenderEngine&) = delete;

    /// The native stage's size, after the refit that its change caused.
    Signal<int, int> onStageResize;
    Signal<bool> onPlayingChange;
    /// The stage's size or its place on the screen may have changed.
    Signal<> refitted;
    /// The window drew a frame, which took this long.
    Signal<Seconds> frameDrawn;

    /// Starts the engine, which from then on follows the native stage's size and activation. It is ready at once.
    void setUpRender(const std::function<void()>& onReady = {});
    /// Switches to `FULLSCREEN` with this design size, unless all four values are those in force.
    void setupBaseScreenSize(int width, int height, double baseAssetSize, std::vector<double> assetSizes);
    /// Stops following the native stage, drops all listeners and empties the stage.
    void destroy();

    Stage& stage() const { return *stage_; }
    /// The container of all that the client shows.
    Sprite& root() const { return *root_; }
    Juggler& juggler() const { return Juggler::Obj(); }

    /// The design size; -1 until the first fitting.
    int baseWidth() const { return base.width(); }
    int baseHeight() const { return base.height(); }
    void setBaseWidth(int width);
    void setBaseHeight(int height);

    ViewportMode viewportMode() const { return mode; }
    void setViewportMode(ViewportMode value);
    /// Says that a real window shows the stage. Its user may resize it while views are laid out only once, so from now
    /// on a resize leaves the size that `FULLSCREEN` gave the stage, and shows it scaled and centred. Pictures are
    /// decoded from then on in only as much detail as the window shows.
    void attachWindow();
    bool isShownInWindow() const { return hasWindow; }
    /// Gets an atlas ready in the background, so that the first frame with it is not late. Without a window, or for
    /// null, it does nothing.
    void prepareToDraw(const TextureAtlasPtr& atlas);
    /// Some page that `prepareToDraw` started is still being decoded. A frame would wait for it, so the window holds
    /// its frames back and the client goes on with its work meanwhile.
    bool isDecodingAhead();
    /// Frees the pixels of an atlas once nothing has shown it for a while, as for the pictures of a screen that has
    /// gone. Drawing it again decodes them again.
    void letGoWhenUnseen(const TextureAtlasPtr& atlas);
    /// Gets an atlas ready as `prepareToDraw` does, and keeps its pixels while the lifetime lasts, also while nothing
    /// shows it: for a screen that may come to the front at any time. After that, as `letGoWhenUnseen`.
    void keepDecoded(const TextureAtlasPtr& atlas, Lifetime& lifetime);
    /// Says that parts of an atlas are shown this many times larger than their size, so that they stay sharp, and
    /// gets it ready in that detail as `prepareToDraw` does.
    void makeRoomFor(const TextureAtlasPtr& atlas, double scale);

    /// In device pixels.
    int screenWidth() const { return screen.width(); }
    int screenHeight() const { return screen.height(); }
    QRect viewport() const { return fit.viewport; }
    /// From the stage to device pixels.
    QTransform transformMatrix() const;
    /// The asset size that suits the screen.
    std::optional<double> scaleFactor() const { return scaleFactor_; }
    double customBaseScale() const { return double(fit.stageSize.width()) / base.width(); }

    /// False in the background, where nothing is drawn. Timers and frames go on.
    bool playing() const { return playing_; }
    void setPlaying(bool value);
    void handleStageActivated() { setPlaying(true); }
    void handleStageDeactivated();

    /// Shows the frame rate and the cost of a frame at the top right.
    void showStats();

private:
    void handleRenderStageResize();
    void refit(ViewportMode how, QSize designSize);
    void refit();
    void followScreenDensity();
    void decodeAhead(const std::shared_ptr<const TexturePage>& page);

    NativeStage& native = NativeStage::Obj();
    std::shared_ptr<Stage> stage_ = shared(&DeviceInfo::stage());
    std::shared_ptr<Sprite> root_ = make<Sprite>();
    std::shared_ptr<DisplayObject> stats;

    ViewportMode mode = ViewportMode::LEGACY;
    QSize base{-1, -1};
    QSize screen{0, 0};
    ScreenFit fit;
    double baseAssetSize = 2;
    std::vector<double> assetSizes{1};
    std::optional<double> scaleFactor_ = 1;
    std::vector<std::weak_ptr<const TexturePage>> decodingAhead;
    bool hasWindow = false;
    bool playing_ = false;
    Lifetime running;
};

} // namespace vx
