/*
 * Steps through a list of textures by a playhead counted in frames, whose whole part picks the
 * texture. Changes of frame go through show(), which clamps the number and sets the texture. A
 * streamed clip on the stage takes it from a small window of textures decoded ahead.
 */
#include "engine/display/MovieClip.h"

#include <cmath>

namespace vx {

namespace {

/// Keeps a sum of frame times that falls a hair short from showing the frame before.
constexpr double ROUNDING = 1e-6;
constexpr int FRAMES_DECODED_AHEAD = 3;

} // namespace

MovieClip::MovieClip(Textures textures, double fps) : fps_(fps) {
    setFrames(std::move(textures));
}

void MovieClip::setFrames(Textures textures) {
    frames = std::move(textures);
    // The window is keyed by frame number, so old entries would stand in for the new frames.
    streamed.clear();
    setCurrentFrame(0);
}

void MovieClip::streamFrames() {
    streams = true;
    // Off the stage nothing is decoded ahead, so the window is filled when the clip arrives there.
    addedToStage.connect(lifetime(), [this] { show(currentFrame_); });
    show(currentFrame_);
}

void MovieClip::setCurrentFrame(int frame) {
    show(frame);
    playhead = currentFrame_;
}

void MovieClip::show(int frame) {
    currentFrame_ = std::clamp(frame, 0, std::max(0, numFrames() - 1));
    if (frames.empty())
        setTexture(nullptr);
    else
        setTexture(streams ? streamedFrame() : frames[currentFrame_]);
}

TexturePtr MovieClip::streamedFrame() {
    // Nobody sees a clip that is off the stage, such as one at a table in the background.
    if (!stage()) {
        streamed.clear();
        return frames[currentFrame_];
    }
    // Frame 5 of 10 keeps 5 to 8, and frame 8 keeps 8 and 9.
    const int last = std::min(currentFrame_ + FRAMES_DECODED_AHEAD, numFrames() - 1);
    std::erase_if(streamed, [&](const auto& entry) { return entry.first < currentFrame_ || entry.first > last; });
    for (int frame = currentFrame_; frame <= last; ++frame) {
        if (frames[frame] && !streamed.contains(frame))
            streamed[frame] = frames[frame]->decodedAhead();
    }
    return streamed[currentFrame_];
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

void MovieClip::advanceTime(double seconds) {
    const double step = seconds * fps_;
    if (!playing || !std::isfinite(step) || step <= 0 || playhead >= numFrames())
        return;

    playhead += step + ROUNDING;
    const bool reachedEnd = playhead >= numFrames();
    // With 10 frames, 10.2 wraps to 0.2 when looping. Otherwise the playhead parks at 10, show()
    // clamps to frame 9, and later calls return early, so completed is not sent again.
    if (reachedEnd)
        playhead = loop_ ? std::fmod(playhead, numFrames()) : numFrames();
    show(static_cast<int>(playhead));
    if (reachedEnd)
        completed();
}

} // namespace vx
