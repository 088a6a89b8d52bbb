#pragma once

#include <QByteArray>

#include <vector>

namespace vx {

/// Stereo sound as 16-bit samples, left and right in turn.
struct Pcm {
    static constexpr int CHANNELS = 2;

    int sampleRate = 0;
    std::vector<qint16> samples;

    qsizetype frameCount() const { return qsizetype(samples.size()) / CHANNELS; }
};

/// As much of the sound as can be decoded, which is nothing for what is no MP3.
Pcm decodeMp3(const QByteArray& mp3);

} // namespace vx
