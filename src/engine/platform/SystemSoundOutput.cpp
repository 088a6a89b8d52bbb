#include "engine/platform/SystemSoundOutput.h"

namespace vx {

namespace {

// The buffer rides out a slow frame; it is also how late a sound starts while another one plays.
constexpr std::chrono::microseconds BUFFERED = 80ms;
constexpr Milliseconds FEED_INTERVAL = 15ms;
constexpr Milliseconds CLOSE_AFTER = 2s;

} // namespace

SystemSoundOutput::SystemSoundOutput() = default;
SystemSoundOutput::~SystemSoundOutput() = default;

SoundChannel SystemSoundOutput::play(const SoundClip& clip, Milliseconds startTime, int loops) {
    if (!isOpen() && !open())
        return SoundChannel::None;
    const SoundChannel channel = mixer.start(decodeMp3(clip.mp3), startTime, loops);
    lastHeard = Clock::Obj().elapsed();
    feed();
    return channel;
}

bool SystemSoundOutput::open() {
    const AudioModule* module = AudioModule::get();
    stream = module ? module->openDefaultOutput(Mixer::SAMPLE_RATE, BUFFERED) : nullptr;
    if (stream)
        Clock::Obj().every(feeding, FEED_INTERVAL, [this] { feed(); });
    return isOpen();
}

void SystemSoundOutput::close() {
    feeding.end();
    mixer.stopAll();
    stream.reset();
}

void SystemSoundOutput::feed() {
    // A device that was unplugged takes nothing any more, and so times out like silence.
    const Milliseconds now = Clock::Obj().elapsed();
    if (stream->hasStopped() || now - lastHeard > CLOSE_AFTER) {
        close();
        return;
    }
    const qsizetype frames = stream->framesFree();
    if (frames <= 0)
        return;
    if (!mixer.isSilent())
        lastHeard = now;
    std::vector<qint16> block(frames * Pcm::CHANNELS);
    mixer.render(block);
    stream->write(block);
}

} // namespace vx
