#include "engine/platform/SystemSoundOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace vx {

namespace {

// The buffer rides out a slow frame; it is also how late a sound starts while another one plays.
constexpr std::chrono::microseconds BUFFERED = 80ms;
constexpr Milliseconds FEED_INTERVAL = 15ms;
constexpr Milliseconds CLOSE_AFTER = 2s;

QAudioFormat mixerFormat() {
    QAudioFormat format;
    format.setSampleRate(Mixer::SAMPLE_RATE);
    format.setChannelCount(Pcm::CHANNELS);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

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
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    sink = std::make_unique<QAudioSink>(device, mixerFormat());
    sink->setBufferSize(mixerFormat().bytesForDuration(BUFFERED.count()));
    stream = sink->start();
    if (stream)
        Clock::Obj().every(feeding, FEED_INTERVAL, [this] { feed(); });
    else
        close();
    return isOpen();
}

void SystemSoundOutput::close() {
    feeding.end();
    mixer.stopAll();
    stream = nullptr;
    sink.reset();
}

void SystemSoundOutput::feed() {
    // A device that was unplugged takes nothing any more, and so times out like silence.
    const Milliseconds now = Clock::Obj().elapsed();
    if (sink->state() == QAudio::StoppedState || now - lastHeard > CLOSE_AFTER) {
        close();
        return;
    }
    const qsizetype frames = sink->bytesFree() / mixerFormat().bytesPerFrame();
    if (frames <= 0)
        return;
    if (!mixer.isSilent())
        lastHeard = now;
    std::vector<qint16> block(frames * Pcm::CHANNELS);
    mixer.render(block);
    stream->write(reinterpret_cast<const char*>(block.data()), qint64(std::span(block).size_bytes()));
}

} // namespace vx
