#include "engine/display/PngDecoder.h"

#include "engine/display/PngChunks.h"

#include <libdeflate.h>
#include <sys/mman.h>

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

/// Memory for one picture, straight from the system. The heap would hold on to what an animation's frames give back,
/// and would hand out an atlas in thousands of small pages.
class PixelMemory {
public:
    explicit PixelMemory(std::size_t length)
        : length(length), start(mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {
        if (start == MAP_FAILED)
            throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        madvise(start, length, MADV_HUGEPAGE);
#endif
    }
    PixelMemory(const PixelMemory&) = delete;
    PixelMemory& operator=(const PixelMemory&) = delete;
    ~PixelMemory() { munmap(start, length); }

    uchar* bytes() const { return static_cast<uchar*>(start); }

private:
    std::size_t length;
    void* start;
};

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

void premultiplyRow(QRgb* pixels, const uchar* rgba, int width) {
    for (int x = 0; x < width; ++x, rgba += PIXEL_SIZE) {
        const QRgb color = qRgba(rgba[0], rgba[1], rgba[2], rgba[3]);
        pixels[x] = rgba[3] == 255 ? color : qPremultiply(color);
    }
}

/// Each stored row has its filter's number in front, so the finished rows can move up within the same memory.
QImage decodePlain(const std::vector<PngChunk>& chunks, QSize size) {
    const std::size_t rowLength = size.width() * PIXEL_SIZE;
    const std::size_t height = size.height();
    auto memory = std::make_unique<PixelMemory>((rowLength + 1) * height + sizeof(Block));
    uchar* const bytes = memory->bytes();
    if (!inflate(chunks, bytes, (rowLength + 1) * height))
        return {};

    std::vector<uchar> row(rowLength + sizeof(Block));
    for (std::size_t y = 0; y < height; ++y) {
        const uchar* stored = bytes + y * (rowLength + 1);
        if (*stored != UP_FILTER)
            return {};
        addRow(row.data(), stored + 1, rowLength);
        premultiplyRow(reinterpret_cast<QRgb*>(bytes + y * rowLength), row.data(), size.width());
    }
    const auto release = [](void* owner) { delete static_cast<PixelMemory*>(owner); };
    return {bytes, size.width(), size.height(), QImage::Format_ARGB32_Premultiplied, release, memory.release()};
}

} // namespace

QImage decodePng(const QByteArray& file, QSize size) {
    const std::vector<PngChunk> chunks = readPngChunks(file);
    QImage image = chunks.front().data.ends_with(PLAIN_RGBA) ? decodePlain(chunks, size) : QImage();
    return image.isNull() ? QImage::fromData(file, "PNG") : image;
}

} // namespace vx
