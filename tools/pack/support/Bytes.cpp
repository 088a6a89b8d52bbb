/*
 * Provides the byte and text helpers of the packer: big-endian numbers, zlib streams and the
 * splitting and trimming of text. Whole streams go through libdeflate, which works in one call on
 * buffers of known size. Streams in pieces go through zlib, because they need a flush between
 * pieces. Failures of inflating or of the zlib calls are thrown as runtime errors.
 */
#include "support/Bytes.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vx::pack {

// Writes the lowest byteCount bytes, highest first: 258 in 2 bytes becomes 1, 2. Higher bytes are
// dropped.
void appendBigEndian(Bytes& out, std::uint64_t value, int byteCount) {
    for (int i = byteCount - 1; i >= 0; --i)
        out += static_cast<char>(value >> (8 * i));
}

std::uint32_t readBigEndian32(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // The cast keeps bytes above 127 from turning negative and flooding the upper bits; at()
    // throws when fewer than 4 bytes are left.
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + i));
    return value;
}

Bytes compress(std::string_view bytes) {
    constexpr int LEVEL = 2;
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(LEVEL), libdeflate_free_compressor);
    // The bound is the largest size the stream can have, so the call below cannot run out of room.
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), bytes.size());
    const auto buffer = std::make_unique_for_overwrite<char[]>(bound);
    return {buffer.get(), libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), buffer.get(), bound)};
}

Bytes decompress(std::string_view stream, std::size_t originalSize) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    Bytes out(originalSize, '\0');
    // With a null pointer for the actual size, libdeflate accepts only a stream that fills the
    // output exactly. A wrong originalSize therefore fails just like broken data.
    if (libdeflate_zlib_decompress(decompressor.get(), stream.data(), stream.size(), out.data(), out.size(), nullptr) !=
        LIBDEFLATE_SUCCESS)
        throw std::runtime_error("a cache entry is damaged; delete the cache folder");
    return out;
}

Bytes compressInPieces(std::string_view bytes, std::size_t pieceSize, std::vector<std::size_t>& starts) {
    // The usual level: pictures are packed once for each change of art, and smaller files load sooner.
    constexpr int LEVEL = 6;
    z_stream stream{};
    if (deflateInit(&stream, LEVEL) != Z_OK)
        throw std::runtime_error("the compressor cannot start");
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> owner(&stream, deflateEnd);

    Bytes out;
    char buffer[1 << 16];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    // The second condition gives empty input one round, which still writes a complete stream.
    // pieceSize must be above zero, since done advances by it. For 250 bytes in pieces of 100 the
    // rounds take 100, 100 and 50 bytes, and starts gets two entries.
    for (std::size_t done = 0; done < bytes.size() || out.empty();) {
        // All output of the earlier pieces has been drained by now, so the total is the offset of
        // this piece, zlib header included. Entries are appended; starts is not cleared.
        if (done > 0)
            starts.push_back(stream.total_out);
        const std::size_t piece = std::min(pieceSize, bytes.size() - done);
        stream.avail_in = static_cast<uInt>(piece);
        done += piece;
        const int flush = done < bytes.size() ? Z_FULL_FLUSH : Z_FINISH;
        // A full buffer may mean that more output is waiting, so the loop goes on until some room
        // is left. Only a stream error is fatal, as a call that finds nothing more to do is
        // harmless.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            if (deflate(&stream, flush) == Z_STREAM_ERROR)
                throw std::runtime_error("the compressor failed");
            out.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    return out;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator the end is the text's size, and the step past it ends the
        // loop.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    // Some character is not blank here, so the search from the back succeeds too: "  x y " has its
    // first at 2 and its last at 4, giving 3 characters.
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

} // namespace vx::pack
