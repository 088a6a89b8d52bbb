#include "engine/display/PngDecoder.h"

#include "engine/display/PngChunks.h"

#include <QtEndian>

#include <libdeflate.h>
#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <future>
#include <thread>

namespace vx {

namespace {

using namespace std::string_view_literals;

/// How the header ends: 8 bits, RGBA, the standard compression and filters, not interlaced.
constexpr auto PLAIN_RGBA = "\x08\x06\0\0\0"sv;
constexpr uchar NO_FILTER = 0;
constexpr uchar UP_FILTER = 2;
constexpr std::size_t ZLIB_HEADER_SIZE = 2;
constexpr std::size_t WORD = 4;
constexpr std::string_view SLICES = "vxSL";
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

std::string streamOf(const std::vector<PngChunk>& chunks) {
    std::string stream;
    for (const PngChunk& chunk : chunks) {
        if (chunk.type == "IDAT")
            stream += chunk.data;
    }
    return stream;
}

using Inflater = std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>;

Inflater newInflater() {
    return {libdeflate_alloc_decompressor(), libdeflate_free_decompressor};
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

/// Eight pixels as they are stored, red in the lowest byte of each word.
using Pixels = quint32 __attribute__((vector_size(sizeof(Block))));
constexpr int BLOCK_PIXELS = sizeof(Pixels) / PIXEL_SIZE;

/// The sums of qPremultiply, for eight pixels at once and with red and blue swapped on the way.
void premultiply(Pixels& pixels) {
    const Pixels rgba = pixels;
    const Pixels alpha = rgba >> 24;
    const Pixels argb = (rgba & 0xff00ff00) | ((rgba & 0xff) << 16) | ((rgba >> 16) & 0xff);
    Pixels redBlue = (argb & 0xff00ff) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    Pixels green = ((argb >> 8) & 0xff) * alpha;
    green = (green + ((green >> 8) & 0xff) + 0x80) & 0xff00;
    pixels = (alpha << 24) | redBlue | green;
}

void premultiplyRow(QRgb* pixels, const uchar* rgba, int width) {
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Whole blocks only: a longer write would reach the stored bytes of the rows that follow.
        for (; x + BLOCK_PIXELS <= width; x += BLOCK_PIXELS, rgba += sizeof(Pixels)) {
            Pixels block;
            std::memcpy(&block, rgba, sizeof block);
            premultiply(block);
            std::memcpy(pixels + x, &block, sizeof block);
        }
    }
    for (; x < width; ++x, rgba += PIXEL_SIZE)
        pixels[x] = qPremultiply(qRgba(rgba[0], rgba[1], rgba[2], rgba[3]));
}

/// Undoes each stored row's filter, none or "up", and premultiplies it into `pixels`. Each stored row has its filter's
/// number in front, so the rows may move up within the same memory.
bool unfilterRows(const uchar* stored, std::size_t rows, int width, QRgb* pixels) {
    const std::size_t rowLength = width * PIXEL_SIZE;
    std::vector<uchar> row(rowLength + sizeof(Block));
    for (std::size_t y = 0; y < rows; ++y, stored += rowLength + 1) {
        if (*stored == UP_FILTER)
            addRow(row.data(), stored + 1, rowLength);
        else if (*stored == NO_FILTER)
            std::memcpy(row.data(), stored + 1, rowLength);
        else
            return false;
        premultiplyRow(pixels + y * width, row.data(), width);
    }
    return true;
}

/// Where a slice of the rows begins: its first row, and its first byte in the stream.
struct Slice {
    std::size_t firstRow;
    std::size_t start;
};

/// The slices that the chunk "vxSL" lists after the first, which starts after the stream's header. A list that does not
/// fit the picture counts as none.
std::vector<Slice> slicesOf(const std::vector<PngChunk>& chunks, std::size_t height, std::size_t streamSize) {
    const std::vector<Slice> whole{{0, ZLIB_HEADER_SIZE}};
    const auto table = std::ranges::find(chunks, SLICES, &PngChunk::type);
    if (table == chunks.end() || table->data.size() % (2 * WORD) != 0)
        return whole;
    std::vector<Slice> slices = whole;
    for (std::size_t at = 0; at < table->data.size(); at += 2 * WORD) {
        const Slice slice{qFromBigEndian<quint32>(table->data.data() + at),
                          qFromBigEndian<quint32>(table->data.data() + at + WORD)};
        if (slice.firstRow <= slices.back().firstRow || slice.firstRow >= height ||
            slice.start <= slices.back().start || slice.start >= streamSize)
            return whole;
        slices.push_back(slice);
    }
    return slices;
}

/// One slice. Only a slice whose first row is stored as it is needs no other. A slice before the last ends in a block
/// that is not marked as the stream's last, since the stream goes on, so an empty closing block is put after a copy.
bool decodeSlice(std::string_view stream, Slice slice, std::size_t end, std::size_t rows, int width, QRgb* pixels) {
    constexpr std::string_view CLOSING_BLOCK("\x03\x00", 2);
    const std::size_t length = rows * (width * PIXEL_SIZE + 1);
    const std::string_view compressed = stream.substr(slice.start, end - slice.start);
    // From the system, as the pictures are: the heaps of the decoding threads would keep what a slice gives back.
    const PixelMemory memory(length + sizeof(Block) + compressed.size() + CLOSING_BLOCK.size());
    uchar* const stored = memory.bytes();
    auto* const piece = reinterpret_cast<char*>(stored + length + sizeof(Block));
    std::memcpy(piece, compressed.data(), compressed.size());
    std::memcpy(piece + compressed.size(), CLOSING_BLOCK.data(), CLOSING_BLOCK.size());

    const Inflater inflater = newInflater();
    std::size_t used = 0;
    return inflater &&
           libdeflate_deflate_decompress_ex(inflater.get(), piece, compressed.size() + CLOSING_BLOCK.size(), stored,
                                            length, &used, nullptr) == LIBDEFLATE_SUCCESS &&
           (slice.firstRow == 0 || stored[0] == NO_FILTER) && unfilterRows(stored, rows, width, pixels);
}

/// Slices go to as many threads as there are cores, the first to this one.
QImage decodeSliced(std::string_view stream, const std::vector<Slice>& slices, QSize size) {
    const std::size_t height = size.height();
    auto memory = std::make_unique<PixelMemory>(size.width() * PIXEL_SIZE * height);
    auto* const pixels = reinterpret_cast<QRgb*>(memory->bytes());
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, slices.size());
    const auto work = [&](std::size_t first) {
        bool decoded = true;
        for (std::size_t index = first; index < slices.size() && decoded; index += workers) {
            const bool isLast = index + 1 == slices.size();
            const std::size_t end = isLast ? stream.size() : slices[index + 1].start;
            const std::size_t rows = (isLast ? height : slices[index + 1].firstRow) - slices[index].firstRow;
            decoded = decodeSlice(stream, slices[index], end, rows, size.width(),
                                  pixels + slices[index].firstRow * size.width());
        }
        return decoded;
    };
    std::vector<std::future<bool>> others;
    for (std::size_t worker = 1; worker < workers; ++worker)
        others.push_back(std::async(work, worker));
    bool decoded = work(0);
    for (std::future<bool>& other : others)
        decoded = other.get() && decoded;
    if (!decoded)
        return {};
    const auto release = [](void* owner) { delete static_cast<PixelMemory*>(owner); };
    return {memory->bytes(), size.width(),    size.height(), QImage::Format_ARGB32_Premultiplied,
            release,         memory.release()};
}

QImage decodePlain(const std::vector<PngChunk>& chunks, QSize size) {
    const std::string stream = streamOf(chunks);
    const std::vector<Slice> slices = slicesOf(chunks, size.height(), stream.size());
    if (slices.size() > 1)
        return decodeSliced(stream, slices, size);

    const std::size_t length = (size.width() * PIXEL_SIZE + 1) * size.height();
    auto memory = std::make_unique<PixelMemory>(length + sizeof(Block));
    uchar* const bytes = memory->bytes();
    const Inflater inflater = newInflater();
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), bytes, length, nullptr) !=
            LIBDEFLATE_SUCCESS ||
        !unfilterRows(bytes, size.height(), size.width(), reinterpret_cast<QRgb*>(bytes)))
        return {};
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
