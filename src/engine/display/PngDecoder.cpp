#include "engine/display/PngDecoder.h"

#include "engine/base/RunAhead.h"
#include "engine/display/PngChunks.h"

#include <QtEndian>

#include <libdeflate.h>
#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <future>
#include <optional>
#include <ranges>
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

constexpr int MOST_HALVINGS = 4;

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

/// The compressed pixels. The package writes them in one chunk, which is read where it lies: joining them would take
/// memory from the heap of a decoding thread, which keeps it.
std::string_view streamOf(const std::vector<PngChunk>& chunks, std::string& joined) {
    const auto isPixels = [](const PngChunk& chunk) { return chunk.type == "IDAT"; };
    if (std::ranges::count_if(chunks, isPixels) == 1)
        return std::ranges::find_if(chunks, isPixels)->data;
    for (const PngChunk& chunk : chunks | std::views::filter(isPixels))
        joined += chunk.data;
    return joined;
}

using Inflater = std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>;

Inflater newInflater() {
    return {libdeflate_alloc_decompressor(), libdeflate_free_decompressor};
}

int reducedLength(int length, int factor) {
    return (length + factor - 1) / factor;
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

/// Takes rows of premultiplied pixels and writes the picture `factor` times smaller: each pixel is the average of a
/// square of `factor` by `factor` of them, or of the part of that square that lies inside the picture at its right and
/// bottom edges. With a factor of 1 the rows go where they belong at once.
class Reduction {
public:
    Reduction(int width, int factor, QRgb* target) : width(width), factor(factor), target(target) {
        if (factor == 1)
            return;
        // From the system, as the pictures are: the decoding threads' heaps would keep it.
        const std::size_t scratchLength = width + BLOCK_PIXELS;
        buffers.emplace((scratchLength + 2 * reducedLength(width, factor)) * PIXEL_SIZE);
        scratch = reinterpret_cast<QRgb*>(buffers->bytes());
        sums = reinterpret_cast<quint32*>(scratch + scratchLength);
    }

    /// Where the next row is to be written.
    QRgb* row() { return factor == 1 ? target + rows * width : scratch; }

    void add() {
        ++rows;
        if (factor == 1)
            return;
        // Two channels to a word: 16 pixels of 255 still fit a half.
        const QRgb* pixel = scratch;
        quint32* sum = sums;
        for (int x = 0; x < width; x += factor, sum += 2) {
            for (const QRgb* end = pixel + std::min(factor, width - x); pixel < end; ++pixel) {
                sum[0] += *pixel & 0xff00ff;
                sum[1] += (*pixel >> 8) & 0xff00ff;
            }
        }
        if (rows % factor == 0)
            emitRow(factor);
    }

    /// Writes what is left of a last square that the picture cuts short.
    void finish() {
        if (factor > 1 && rows % factor != 0)
            emitRow(rows % factor);
    }

private:
    void emitRow(int height) {
        const int reducedWidth = reducedLength(width, factor);
        QRgb* out = target + (rows - 1) / factor * reducedWidth;
        const int wholeSquares = height == factor ? width / factor : 0;
        const int shift = 2 * std::countr_zero(unsigned(factor));
        for (int x = 0; x < wholeSquares; ++x)
            out[x] = averageOf(&sums[2 * x], [&](quint32 sum) { return (sum + (1u << (shift - 1))) >> shift; });
        for (int x = wholeSquares; x < reducedWidth; ++x) {
            const quint32 count = height * std::min(factor, width - x * factor);
            out[x] = averageOf(&sums[2 * x], [&](quint32 sum) { return (sum + count / 2) / count; });
        }
    }

    /// Empties the sums of one square.
    static QRgb averageOf(quint32* sum, const auto& average) {
        const QRgb pixel = average(sum[0] & 0xffff) | average(sum[0] >> 16) << 16 | average(sum[1] & 0xffff) << 8 |
                           average(sum[1] >> 16) << 24;
        sum[0] = sum[1] = 0;
        return pixel;
    }

    int width;
    int factor;
    QRgb* target;
    int rows = 0;
    std::optional<PixelMemory> buffers;
    QRgb* scratch = nullptr;
    quint32* sums = nullptr;
};

/// Undoes each stored row's filter, none or "up", and premultiplies it into `pixels`. Each stored row has its filter's
/// number in front, so the rows may move up within the same memory.
bool unfilterRows(const uchar* stored, std::size_t rows, int width, Reduction& pixels) {
    const std::size_t rowLength = width * PIXEL_SIZE;
    std::vector<uchar> row(rowLength + sizeof(Block));
    for (std::size_t y = 0; y < rows; ++y, stored += rowLength + 1) {
        if (*stored == UP_FILTER)
            addRow(row.data(), stored + 1, rowLength);
        else if (*stored == NO_FILTER)
            std::memcpy(row.data(), stored + 1, rowLength);
        else
            return false;
        premultiplyRow(pixels.row(), row.data(), width);
        pixels.add();
    }
    pixels.finish();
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
bool decodeSlice(std::string_view stream, Slice slice, std::size_t end, std::size_t rows, int width,
                 Reduction&& pixels) {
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

/// The pixels of a decoded picture, in memory of their own that goes with the last copy of the image.
QImage imageIn(std::unique_ptr<PixelMemory> memory, QSize size) {
    const auto release = [](void* owner) { delete static_cast<PixelMemory*>(owner); };
    return {memory->bytes(), size.width(),    size.height(), QImage::Format_ARGB32_Premultiplied,
            release,         memory.release()};
}

QSize reducedSize(QSize size, int factor) {
    return {reducedLength(size.width(), factor), reducedLength(size.height(), factor)};
}

/// Slices go to as many threads as there are cores, the first to this one. Each begins at a whole square of the
/// reduction.
QImage decodeSliced(std::string_view stream, const std::vector<Slice>& slices, QSize size, int factor) {
    const std::size_t height = size.height();
    const QSize reduced = reducedSize(size, factor);
    auto memory = std::make_unique<PixelMemory>(std::size_t(reduced.width()) * PIXEL_SIZE * reduced.height());
    auto* const pixels = reinterpret_cast<QRgb*>(memory->bytes());
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, slices.size());
    const auto work = [&](std::size_t first) {
        bool decoded = true;
        for (std::size_t index = first; index < slices.size() && decoded; index += workers) {
            const bool isLast = index + 1 == slices.size();
            const std::size_t end = isLast ? stream.size() : slices[index + 1].start;
            const std::size_t rows = (isLast ? height : slices[index + 1].firstRow) - slices[index].firstRow;
            QRgb* const target = pixels + slices[index].firstRow / factor * reduced.width();
            decoded =
                decodeSlice(stream, slices[index], end, rows, size.width(), Reduction(size.width(), factor, target));
        }
        return decoded;
    };
    std::vector<std::future<bool>> others;
    for (std::size_t worker = 1; worker < workers; ++worker)
        others.push_back(runAhead([&work, worker] { return work(worker); }));
    bool decoded = work(0);
    for (std::future<bool>& other : others)
        decoded = other.get() && decoded;
    return decoded ? imageIn(std::move(memory), reduced) : QImage();
}

QImage decodeWhole(std::string_view stream, QSize size, int factor) {
    const std::size_t length = (size.width() * PIXEL_SIZE + 1) * size.height();
    auto memory = std::make_unique<PixelMemory>(length + sizeof(Block));
    uchar* const bytes = memory->bytes();
    const Inflater inflater = newInflater();
    if (!inflater || libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), bytes, length, nullptr) !=
                         LIBDEFLATE_SUCCESS)
        return {};
    if (factor == 1) {
        Reduction inPlace(size.width(), 1, reinterpret_cast<QRgb*>(bytes));
        return unfilterRows(bytes, size.height(), size.width(), inPlace) ? imageIn(std::move(memory), size) : QImage();
    }
    const QSize reduced = reducedSize(size, factor);
    auto target = std::make_unique<PixelMemory>(std::size_t(reduced.width()) * PIXEL_SIZE * reduced.height());
    Reduction pixels(size.width(), factor, reinterpret_cast<QRgb*>(target->bytes()));
    return unfilterRows(bytes, size.height(), size.width(), pixels) ? imageIn(std::move(target), reduced) : QImage();
}

QImage decodePlain(const std::vector<PngChunk>& chunks, QSize size, int factor) {
    std::string joined;
    const std::string_view stream = streamOf(chunks, joined);
    const std::vector<Slice> slices = slicesOf(chunks, size.height(), stream.size());
    const bool isSquareBySquare =
        std::ranges::all_of(slices, [&](const Slice& slice) { return slice.firstRow % factor == 0; });
    return slices.size() > 1 && isSquareBySquare ? decodeSliced(stream, slices, size, factor)
                                                 : decodeWhole(stream, size, factor);
}

/// Qt's pixels, made as much smaller as ours would be.
QImage reduced(QImage image, int factor) {
    if (factor == 1 || image.isNull())
        return image;
    // An opaque picture stays opaque, which is drawn the quickest way.
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    image.convertTo(format);
    const QSize size = reducedSize(image.size(), factor);
    QImage smaller(size, format);
    Reduction pixels(image.width(), factor, reinterpret_cast<QRgb*>(smaller.bits()));
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(pixels.row(), image.constScanLine(y), image.width() * PIXEL_SIZE);
        pixels.add();
    }
    pixels.finish();
    return smaller;
}

} // namespace

QImage decodePng(const QByteArray& file, QSize size, int halvings) {
    const int factor = 1 << std::clamp(halvings, 0, MOST_HALVINGS);
    const std::vector<PngChunk> chunks = readPngChunks(file);
    QImage image = chunks.front().data.ends_with(PLAIN_RGBA) ? decodePlain(chunks, size, factor) : QImage();
    return image.isNull() ? reduced(QImage::fromData(file, "PNG"), factor) : image;
}

} // namespace vx
