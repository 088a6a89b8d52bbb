/*
 * Mixes the running voices into interleaved stereo at the mixer's own rate. `start` adds a voice
 * with a fractional position in its sound; for each output frame, `render` adds up one
 * interpolated sample per side from each voice, steps them all, and drops those with no loops
 * left.
 */
#include "engine/platform/Mixer.h"

#include <cmath>
#include <limits>

namespace vx {

SoundChannel Mixer::start(Pcm sound, Milliseconds startTime, int loops) {
    const double firstFrame = Seconds(std::max(startTime, 0ms)).count() * sound.sampleRate;
    // This refuses an empty sound too, so `sample` has a frame to read.
    if (firstFrame >= double(sound.frameCount()))
        return SoundChannel::None;
    voices.push_back({SoundChannel(++started), std::move(sound), firstFrame, firstFrame, std::max(loops, 1)});
    return voices.back().channel;
}

void Mixer::stop(SoundChannel channel) {
    std::erase_if(voices, [&](const Voice& voice) { return voice.channel == channel; });
}

void Mixer::render(std::span<qint16> buffer) {
    using Range = std::numeric_limits<qint16>;
    for (size_t at = 0; at + Pcm::CHANNELS <= buffer.size(); at += Pcm::CHANNELS) {
        for (int side = 0; side < Pcm::CHANNELS; ++side) {
            int sum = 0;
            for (const Voice& voice : voices)
                sum += voice.sample(side);
            buffer[at + side] = qint16(std::clamp<int>(sum, Range::min(), Range::max()));
        }
        for (Voice& voice : voices)
            voice.step();
        std::erase_if(voices, [](const Voice& voice) { return voice.loopsLeft == 0; });
    }
}

int Mixer::Voice::sample(int side) const {
    const auto frame = qsizetype(position);
    const double before = sound.samples[frame * Pcm::CHANNELS + side];
    // The last frame has no successor and is blended with itself.
    const double after = sound.samples[std::min(frame + 1, sound.frameCount() - 1) * Pcm::CHANNELS + side];
    return int(std::lerp(before, after, position - double(frame)));
}

void Mixer::Voice::step() {
    // A sound at 22,050 Hz moves on by half a frame for each frame of output.
    position += double(sound.sampleRate) / SAMPLE_RATE;
    if (position >= double(sound.frameCount())) {
        position = firstFrame;
        --loopsLeft;
    }
}

} // namespace vx
