#include "engine/display/MovieClip.h"

#include <cmath>

namespace vx {

namespace {

/// Keeps a sum of frame times that falls a hair short from showing the frame before.
constexpr double ROUNDING = 1e-6;

} // namespace

MovieClip::MovieClip(Textures textures, double fps) : fps_(fps) {
    setFrames(std::move(textures));
}

void MovieClip::setFrames(Textures textures) {
    frames = std::move(textures);
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    show(frame);
    playhead = currentFrame_;
}

void MovieClip::show(int frame) {
    currentFrame_ = std::clamp(frame, 0, std::max(0, numFrames() - 1));
    setTexture(frames.empty() ? nullptr : frames[currentFrame_]);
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
    if (reachedEnd)
        playhead = loop_ ? std::fmod(playhead, numFrames()) : numFrames();
    show(static_cast<int>(playhead));
    if (reachedEnd)
        completed();
}

} // namespace vx
