#pragma once

#include "engine/platform/Mp3.h"

#include <chrono>
#include <memory>
#include <span>

namespace vx {

/// Sound to the system's default output, 16-bit stereo samples, while it stays open.
class AudioStream {
public:
    virtual ~AudioStream() = default;

    /// The device went away, or stopped taking samples.
    virtual bool hasStopped() const = 0;
    /// How many frames the stream takes now without waiting.
    virtual qsizetype framesFree() const = 0;
    virtual void write(std::span<const qint16> samples) = 0;
};

/// What the system's sound libraries do for the client. They live in a library of their own, loaded when the first
/// sound needs them or just after the first frame, whichever comes first: loading them costs the start several
/// milliseconds, and nothing is heard before the first screen.
struct AudioModule {
    /// Null when there is no output device, or it does not open.
    std::unique_ptr<AudioStream> (*openDefaultOutput)(int sampleRate, std::chrono::microseconds buffered);
    Pcm (*decodeMp3)(const QByteArray& mp3);

    /// The module, for the main thread. Null when it cannot be loaded, which is reported once and leaves the client
    /// silent.
    static const AudioModule* get();
    /// Loads the module on a thread of its own, unless that has begun already.
    static void loadAhead();
};

} // namespace vx
