#pragma once

#include "engine/platform/AudioModule.h"
#include "engine/platform/Mixer.h"

#include <memory>

namespace vx {

/// Sound on the system's default device. The device is opened by the first sound and closed after a short silence,
/// so a quiet client does not wake and follows a change of device.
class SystemSoundOutput final : public SoundOutput {
public:
    SystemSoundOutput();
    ~SystemSoundOutput() override;

    SoundChannel play(const SoundClip& clip, Milliseconds startTime = 0ms, int loops = 1) override;
    void stop(SoundChannel channel) override { mixer.stop(channel); }

    bool isOpen() const { return stream != nullptr; }

private:
    bool open();
    void close();
    void feed();

    Mixer mixer;
    std::unique_ptr<AudioStream> stream;
    Milliseconds lastHeard{};
    Lifetime feeding;
};

} // namespace vx
