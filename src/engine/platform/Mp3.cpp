#include "engine/platform/Mp3.h"

#include <mpg123.h>

#include <array>
#include <memory>

namespace vx {

Pcm decodeMp3(const QByteArray& mp3) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> owner(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_handle* decoder = owner.get();
    if (!decoder)
        return {};
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(decoder);
    mpg123_format2(decoder, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_open_feed(decoder);
    mpg123_feed(decoder, reinterpret_cast<const unsigned char*>(mp3.constData()), size_t(mp3.size()));

    long sampleRate = 0;
    if (mpg123_getformat(decoder, &sampleRate, nullptr, nullptr) != MPG123_OK)
        return {};

    Pcm pcm{int(sampleRate), {}};
    std::array<qint16, 8192> block{};
    for (int status = MPG123_OK; status == MPG123_OK;) {
        size_t bytes = 0;
        status = mpg123_read(decoder, block.data(), sizeof block, &bytes);
        pcm.samples.insert(pcm.samples.end(), block.data(), block.data() + bytes / sizeof(qint16));
    }
    return pcm;
}

} // namespace vx
