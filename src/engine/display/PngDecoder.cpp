#include "engine/display/PngDecoder.h"

#include "engine/display/PngChunks.h"

#include <libdeflate.h>

#include <cstring>

namespace vx {

namespace {

using namespace std::string_view_literals;

/// How the header ends: 8 bits, RGBA, the standard compression and filters, not interlaced.
constexpr auto PLAIN_RGBA = "\x08\x06\0\0\0"sv;
constexpr uchar UP_FILTER = 2;
constexpr std::size_t PIXEL_SIZE = 4;

/// The compiler adds all the bytes of a block at once. Rows are read and written in whole blocks.
using Block = uchar __attribute__((vector_size(32)));

bool inflate(const std::vector<PngChunk>& chunks, uchar* rows, std::size_t length) {
    std::string stream;
    for (const PngChunk& chunk : chunks) {
        if (chunk.type == "IDAT")
            stream += chunk.data;
    }
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    return inflater && libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), rows, length,
                                                  nullptr) == LIBDEFLATE_SUCCESS;
}

void addRow(uchar* sums, const uchar* differences, std::size_t length) {
    for (std::size_t at = 0; at < length; at += sizeof(Block)) {
        Block sum;
        Block difference;
        std::memcpy(&sum, sums + at, sizeof(Block));
        std::memcpy(&difference, differences + at, sizeof(Block));
        sum += difference;
        std::memcpy(sums + at, &sum, sizeof(Block));
    }
}

/// Each stored row has its filter's number in front, so the finished rows can move up within the same buffer.
QImage decodePlain(const std::vector<PngChunk>& chunks, QSize size) {
    const std::size_t rowLength = size.width() * PIXEL_SIZE;
    const std::size_t height = size.height();
    auto pixels = std::make_unique_for_overwrite<uchar[]>((rowLength + 1) * height + sizeof(Block));
    if (!inflate(chunks, pixels.get(), (rowLength + 1) * height))
        return {};

    std::vector<uchar> row(rowLength + sizeof(Block));
    for (std::size_t y = 0; y < height; ++y) {
        const uchar* stored = &pixels[y * (rowLength + 1)];
        if (*stored != UP_FILTER)
            return {};
        addRow(row.data(), stored + 1, rowLength);
        std::memcpy(&pixels[y * rowLength], row.data(), rowLength);
    }
    uchar* const owned = pixels.release();
    return {owned,
            size.width(),
            size.height(),
            QImage::Format_RGBA8888,
            [](void* buffer) { delete[] static_cast<uchar*>(buffer); },
            owned};
}

} // namespace

QImage decodePng(const QByteArray& file, QSize size) {
    const std::vector<PngChunk> chunks = readPngChunks(file);
    QImage image = chunks.front().data.ends_with(PLAIN_RGBA) ? decodePlain(chunks, size) : QImage();
    return image.isNull() ? QImage::fromData(file, "PNG") : image;
}

} // namespace vx
