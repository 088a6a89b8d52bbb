#pragma once

#include "engine/platform/Mp3.h"
#include "engine/platform/SoundOutput.h"

#include <span>

namespace vx {

/// Adds up the running sounds into one stereo stream, whatever their own sample rates. It knows no device.
class Mixer {
public:
    static constexpr int SAMPLE_RATE = 44'100;

    SoundChannel start(Pcm sound, Milliseconds startTime, int loops);
    void stop(SoundChannel channel);
    void stopAll() { voices.clear(); }
    bool isSilent() const { return voices.empty(); }

    /// Fills the buffer with what comes next, which is silence when nothing plays.
    void render(std::span<qint16> buffer);

private:
    struct Voice {
        SoundChannel channel;
        Pcm sound;
        double firstFrame;
        double position;
        int loopsLeft;

        int sample(int side) const;
        void step();
    };

    std::vector<Voice> voices;
    quint64 started = 0;
};

} // namespace vx
