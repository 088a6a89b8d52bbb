#pragma once

#include "engine/display/Image.h"
#include "engine/display/Juggler.h"

#include <map>

namespace vx {

/// An image that shows one of a list of textures. It moves only while it plays and somebody advances it, as the
/// juggler does once the clip is added there. It starts at frame 0, playing and looping.
class MovieClip : public Image, public Animatable {
public:
    static constexpr double DEFAULT_FPS = 30;

    explicit MovieClip(Textures textures = {}, double fps = DEFAULT_FPS);

    /// The last frame has had its time.
    Signal<> completed;

    /// Replaces the frames and shows the first.
    void setFrames(Textures textures);
    /// For frames that are large files of their own. Only the present frame and the next few are then held as pixels,
    /// and those are decoded ahead.
    void streamFrames();
    int numFrames() const { return static_cast<int>(frames.size()); }

    int currentFrame() const { return currentFrame_; }
    /// A frame beyond either end means that end.
    void setCurrentFrame(int frame);

    double fps() const { return fps_; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    bool isPlaying() const { return playing; }
    virtual void play() { playing = true; }
    void pause() { playing = false; }
    /// Pauses and goes back to frame 0.
    virtual void stop();

    void advanceTime(double seconds) override;

private:
    void show(int frame);
    TexturePtr streamedFrame();

    Textures frames;
    bool streams = false;
    std::map<int, TexturePtr> streamed;
    double fps_;
    double playhead = 0; ///< In frames.
    int currentFrame_ = 0;
    bool loop_ = true;
    bool playing = true;
};

} // namespace vx
