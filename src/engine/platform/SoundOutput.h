#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Runtime.h"

#include <QByteArray>
#include <QString>

namespace vx {

struct SoundClip {
    QString name;
    QByteArray mp3;
};

/// One start of a sound. It is never reused, so stopping a channel that has ended does nothing.
enum class SoundChannel : quint64 { None };

/// Plays any number of sounds at once. Nobody is told when a sound ends, since without a device it never starts.
class SoundOutput {
public:
    static SoundOutput& Obj() { return Runtime::get<SoundOutput>(); }
    virtual ~SoundOutput() = default;

    /// Plays the clip `loops` times, at least once, each time from `startTime`. `None` when nothing can be heard.
    virtual SoundChannel play(const SoundClip& clip, Milliseconds startTime = 0ms, int loops = 1) = 0;
    virtual void stop(SoundChannel channel) = 0;
};

} // namespace vx
