/*
 * Cuts a PNG file into checked chunks, with takeChunk shortening the rest of the file by one chunk
 * per call.
 */
#include "engine/display/PngChunks.h"

#include "engine/base/Guard.h"

#include <QtEndian>

#include <libdeflate.h>

namespace vx {

namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::size_t WORD = 4;

/// A chunk is its length, its type, its data, and the checksum of the last two.
PngChunk takeChunk(std::string_view& rest) {
    // Length, type and checksum take three words. The size is tested first, so the subtraction
    // cannot wrap; 20 bytes left allow 8 of data.
    if (rest.size() < 3 * WORD || qFromBigEndian<quint32>(rest.data()) > rest.size() - 3 * WORD)
        throw Error("the picture is cut short");
    const std::string_view summed = rest.substr(WORD, WORD + qFromBigEndian<quint32>(rest.data()));
    if (libdeflate_crc32(0, summed.data(), summed.size()) != qFromBigEndian<quint32>(summed.data() + summed.size()))
        throw Error("the picture is damaged");
    rest.remove_prefix(2 * WORD + summed.size());
    return {summed.substr(0, WORD), summed.substr(WORD)};
}

} // namespace

std::vector<PngChunk> readPngChunks(const QByteArray& file) {
    std::string_view rest(file.constData(), file.size());
    if (!rest.starts_with(SIGNATURE))
        throw Error("the picture is not a PNG file");
    rest.remove_prefix(SIGNATURE.size());

    std::vector chunks{takeChunk(rest)};
    // The closing chunk is checked but not kept. A file without one runs out of bytes, and
    // takeChunk throws.
    for (PngChunk chunk = takeChunk(rest); chunk.type != "IEND"; chunk = takeChunk(rest))
        chunks.push_back(chunk);
    return chunks;
}

} // namespace vx
