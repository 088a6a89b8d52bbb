/*
 * Provides sound output through Qt Multimedia and MP3 decoding through mpg123, behind a table of
 * two functions. Opening gives a stream on the default device, or null if there is none or it does
 * not start. Decoding turns a whole MP3 held in memory into 16-bit samples, the sample type that
 * the stream takes.
 */
#include "engine/platform/AudioModule.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <mpg123.h>

#include <array>

namespace vx {
namespace {

QAudioFormat formatAt(int sampleRate) {
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(Pcm::CHANNELS);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

class SinkStream final : public AudioStream {
public:
    SinkStream(const QAudioDevice& device, const QAudioFormat& format, std::chrono::microseconds buffered)
        : sink(device, format), format(format) {
        // The size has to be set before the start, because a running sink ignores it.
        sink.setBufferSize(format.bytesForDuration(buffered.count()));
        stream = sink.start();
    }

    bool isOpen() const { return stream != nullptr; }

    bool hasStopped() const override { return sink.state() == QAudio::StoppedState; }
    qsizetype framesFree() const override { return sink.bytesFree() / format.bytesPerFrame(); }
    void write(std::span<const qint16> samples) override {
        stream->write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size_bytes()));
    }

private:
    QAudioSink sink;
    QAudioFormat format;
    // Belongs to the sink, and is null if the sink could not start.
    QIODevice* stream = nullptr;
};

std::unique_ptr<AudioStream> openDefaultOutput(int sampleRate, std::chrono::microseconds buffered) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    auto stream = std::make_unique<SinkStream>(device, formatAt(sampleRate), buffered);
    return stream->isOpen() ? std::move(stream) : nullptr;
}

Pcm decodeMp3(const QByteArray& mp3) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> owner(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_handle* decoder = owner.get();
    if (!decoder)
        return {};
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Clearing all formats and then allowing one, with rate 0 for any rate, makes mpg123 turn mono
    // into stereo but keep the file's own sample rate.
    mpg123_format_none(decoder);
    mpg123_format2(decoder, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_open_feed(decoder);
    mpg123_feed(decoder, reinterpret_cast<const unsigned char*>(mp3.constData()), size_t(mp3.size()));

    long sampleRate = 0;
    // Asking for the format also clears the flag that would make the first read return
    // MPG123_NEW_FORMAT and so end the loop below before any sample.
    if (mpg123_getformat(decoder, &sampleRate, nullptr, nullptr) != MPG123_OK)
        return {};

    Pcm pcm{int(sampleRate), {}};
    std::array<qint16, 8192> block{};
    for (int status = MPG123_OK; status == MPG123_OK;) {
        size_t bytes = 0;
        status = mpg123_read(decoder, block.data(), sizeof block, &bytes);
        // The last read may deliver samples together with its final status, so they are appended
        // before the loop looks at it.
        pcm.samples.insert(pcm.samples.end(), block.data(), block.data() + bytes / sizeof(qint16));
    }
    return pcm;
}

constexpr AudioModule MODULE{openDefaultOutput, decodeMp3};

} // namespace
} // namespace vx

/// The one name that the client looks up in the module.
extern "C" Q_DECL_EXPORT const vx::AudioModule* vxAudioModule() {
    return &vx::MODULE;
}
