/*
 * Holds a picture as rows of RGBA bytes with straight alpha and takes it from SVG to PNG.
 * Rendering lets Cairo draw into the pixel buffer and converts the result in place; trimming,
 * pasting and halving then work on straight pixels. The frame remembers the size and position of
 * the untrimmed picture and travels along through the cache format and the PNG. Positions in the
 * buffer come from the offset method, which depends on the width being set.
 */
#include "art/Bitmap.h"

#include <libdeflate.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace vx::pack {

namespace {

constexpr std::size_t PIXEL_SIZE = 4;
constexpr std::size_t ALPHA_BYTE = 3;
/// Slices of four megabytes share a large atlas among the cores and cost next to nothing in size.
constexpr int PIXELS_PER_SLICE = 1 << 20;

[[noreturn]] void failWith(GError* error) {
    // The message is copied first, because clearing the error frees it.
    const std::string message = error ? error->message : "the picture cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

/// Cairo's premultiplied ARGB words become straight RGBA bytes.
void unpremultiply(Bytes& pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += PIXEL_SIZE) {
        // Cairo's pixel is a 32-bit number in the byte order of the machine. Copying it into a
        // word and shifting gives the channels on any machine.
        std::uint32_t word = 0;
        std::memcpy(&word, &pixels[at], PIXEL_SIZE);
        const std::uint32_t alpha = word >> 24;
        // A clear pixel has no colour to recover, and dividing by its alpha would fail.
        if (alpha == 0)
            continue;
        for (std::size_t channel = 0; channel < ALPHA_BYTE; ++channel) {
            const std::uint32_t value = word >> (16 - 8 * channel) & 0xFF;
            // Divides by alpha with rounding: a red of 64 at alpha 128 gives (64 * 255 + 64) / 128
            // = 128. The limit of 255 catches a channel that is larger than its alpha.
            pixels[at + channel] =
                static_cast<char>(alpha == 255 ? value : std::min(255U, (value * 255 + alpha / 2) / alpha));
        }
        pixels[at + ALPHA_BYTE] = static_cast<char>(alpha);
    }
}

/// A channel times its alpha, rounded as the client rounds it when it premultiplies a picture.
std::uint32_t premultiplied(std::uint32_t value, std::uint32_t alpha) {
    const std::uint32_t product = value * alpha;
    // Approximates a division by 255 with shifts: 255 times 255 is 65025, and (65025 + 254 + 128)
    // >> 8 is 255 again.
    return (product + (product >> 8) + 0x80) >> 8;
}

void appendChunk(Bytes& png, std::string_view type, std::string_view data) {
    appendBigEndian(png, data.size(), 4);
    // PNG counts only the data in the length, but the checksum covers the type and the data, so it
    // starts after the length.
    const std::size_t start = png.size();
    png.append(type).append(data);
    appendBigEndian(png, libdeflate_crc32(0, &png[start], png.size() - start), 4);
}

/// Each row as its difference from the row above (PNG's filter 2), which suits faces lit from the top. The first row of
/// each slice is stored as it is (filter 0), so that a slice needs no other.
Bytes filterRows(const Bytes& pixels, std::size_t rowSize, int sliceRows) {
    constexpr char NO_FILTER = 0;
    constexpr char UP_FILTER = 2;
    Bytes rows;
    // One more byte per row, for the number of its filter.
    rows.reserve(pixels.size() + pixels.size() / rowSize);
    int y = 0;
    for (const char* row = pixels.data(); row != pixels.data() + pixels.size(); row += rowSize, ++y) {
        if (y % sliceRows == 0) {
            rows.append(1, NO_FILTER).append(row, rowSize);
            continue;
        }
        rows += UP_FILTER;
        const std::size_t start = rows.size();
        rows.resize(start + rowSize);
        // There is always a row above, since row 0 begins a slice. Differences wrap at 256: 3
        // below 5 is stored as 254, and a decoder's sum wraps back to 3.
        std::transform(row, row + rowSize, row - rowSize, rows.begin() + static_cast<std::ptrdiff_t>(start),
                       [](char a, char b) { return static_cast<char>(a - b); });
    }
    return rows;
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), frame_{0, 0, width, height}, pixels(offset(0, height), '\0') {}

Bitmap Bitmap::render(const std::string& svg, double width, double height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle)
        failWith(error);

    Bitmap bitmap(static_cast<int>(std::lround(width * SCALE)), static_cast<int>(std::lround(height * SCALE)));
    // The surface draws straight into the bitmap's buffer, with offset(0, 1) as the length of a
    // row in bytes, so no copy is needed.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width_, bitmap.height_, static_cast<int>(bitmap.offset(0, 1)));
    cairo_t* painter = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width_), static_cast<double>(bitmap.height_)};
    const bool drawn = rsvg_handle_render_document(handle.get(), painter, &viewport, &error);
    // Released before the result is looked at, so that a failure frees them too. Finishing the
    // surface also completes its drawing before the pixels are converted.
    cairo_destroy(painter);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    if (!drawn)
        failWith(error);
    unpremultiply(bitmap.pixels);
    return bitmap;
}

std::string Bitmap::rendererVersion() {
    return std::string(LIBRSVG_VERSION " ") + cairo_version_string();
}

PixelRect Bitmap::visibleBounds() const {
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (pixels[offset(x, y) + ALPHA_BYTE] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // The right and bottom edges are exclusive, so right stays 0 only when nothing is visible. One
    // clear pixel then stands for the picture, as a bitmap without pixels could not be drawn or
    // packed.
    return right == 0 ? PixelRect{0, 0, 1, 1} : PixelRect{left, top, right - left, bottom - top};
}

// Cuts outward to multiples of SCALE, so the part still begins on a whole stage pixel; the far
// edges stop at the bitmap's own. If SCALE were 2, visible columns 5 to 10 would keep columns 4 to
// 11 and give a frame x of -4.
Bitmap Bitmap::trimmed() const {
    const PixelRect visible = visibleBounds();
    const auto roundUp = [](int edge) { return (edge + SCALE - 1) / SCALE * SCALE; };
    const int left = visible.x / SCALE * SCALE;
    const int top = visible.y / SCALE * SCALE;
    Bitmap part(std::min(roundUp(visible.x + visible.width), width_) - left,
                std::min(roundUp(visible.y + visible.height), height_) - top);
    part.frame_ = {-left, -top, width_, height_};
    for (int y = 0; y < part.height_; ++y)
        std::memcpy(&part.pixels[part.offset(0, y)], &pixels[offset(left, top + y)], part.offset(0, 1));
    return part;
}

// Overwrites the target without blending. The caller must leave room for the bleed on all sides,
// as assemble does by moving each picture in by BLEED.
void Bitmap::paste(const Bitmap& source, int x, int y, int bleed) {
    const int last = source.width_ - 1;
    for (int row = -bleed; row < source.height_ + bleed; ++row) {
        // Rows outside the source repeat its first or last row; together with the side columns
        // below, this fills the corners with the corner pixel.
        const char* from = &source.pixels[source.offset(0, std::clamp(row, 0, source.height_ - 1))];
        std::memcpy(&pixels[offset(x, y + row)], from, source.offset(0, 1));
        for (int step = 1; step <= bleed; ++step) {
            std::memcpy(&pixels[offset(x - step, y + row)], from, PIXEL_SIZE);
            std::memcpy(&pixels[offset(x + last + step, y + row)], from + source.offset(last, 0), PIXEL_SIZE);
        }
    }
}

Bitmap Bitmap::halved() const {
    // Odd sides round up: a width of 5 becomes 3, and the last column averages just the pixels
    // that exist, which count keeps track of.
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        for (int x = 0; x < half.width_; ++x) {
            // Alpha, then red, green and blue, as Cairo's words hold them, so that they are made straight as Cairo's.
            std::uint32_t sums[PIXEL_SIZE] = {};
            std::uint32_t count = 0;
            for (int row = 2 * y; row < std::min(2 * y + 2, height_); ++row) {
                for (int column = 2 * x; column < std::min(2 * x + 2, width_); ++column, ++count) {
                    const auto* pixel = reinterpret_cast<const unsigned char*>(&pixels[offset(column, row)]);
                    sums[0] += pixel[ALPHA_BYTE];
                    for (std::size_t channel = 0; channel < ALPHA_BYTE; ++channel)
                        sums[channel + 1] += premultiplied(pixel[channel], pixel[ALPHA_BYTE]);
                }
            }
            std::uint32_t word = 0;
            for (const std::uint32_t sum : sums)
                word = word << 8 | (sum + count / 2) / count;
            std::memcpy(&half.pixels[half.offset(x, y)], &word, PIXEL_SIZE);
        }
    }
    unpremultiply(half.pixels);
    return half;
}

int Bitmap::rowsPerSlice() const {
    // Slices of whole stage pixels can each be decoded halved.
    return std::max(1, PIXELS_PER_SLICE / width_ / SCALE) * SCALE;
}

Bytes Bitmap::png() const {
    constexpr char BITS_PER_CHANNEL = 8, TRUECOLOR_WITH_ALPHA = 6;
    Bytes header;
    appendBigEndian(header, static_cast<std::uint32_t>(width_), 4);
    appendBigEndian(header, static_cast<std::uint32_t>(height_), 4);
    // The three zeros are PNG's compression method, filter method and no interlacing.
    header += {BITS_PER_CHANNEL, TRUECOLOR_WITH_ALPHA, 0, 0, 0};

    Bytes png = "\x89PNG\r\n\x1A\n";
    appendChunk(png, "IHDR", header);
    // Lets a trimmed picture that is stored as a file of its own carry its frame, written as
    // "x,y,width,height".
    if (isTrimmed())
        appendChunk(png, "tEXt",
                    std::string("frame") + '\0' + std::to_string(frame_.x) + "," + std::to_string(frame_.y) + "," +
                        std::to_string(frame_.width) + "," + std::to_string(frame_.height));
    // A large picture is stored in slices that a reader may inflate on as many cores. The private chunk "vxSL" gives
    // the first row of each slice after the first and where it begins in the stream, as pairs of 32-bit numbers.
    const int sliceRows = rowsPerSlice();
    const std::size_t rowSize = offset(0, 1);
    std::vector<std::size_t> starts;
    // A piece is a slice of filtered rows, so its size includes the filter byte of each row. The
    // two must agree, or pieces would not begin at an unfiltered row.
    const Bytes stream = compressInPieces(filterRows(pixels, rowSize, sliceRows), (rowSize + 1) * sliceRows, starts);
    if (!starts.empty()) {
        Bytes slices;
        for (std::size_t slice = 0; slice < starts.size(); ++slice) {
            // The list omits the first slice, so entry 0 describes the second one, which begins at
            // row sliceRows.
            appendBigEndian(slices, (slice + 1) * sliceRows, 4);
            appendBigEndian(slices, starts[slice], 4);
        }
        // The small first letter lets other decoders skip the chunk, and the capital last one
        // tells editors not to carry it over to changed pixels. It precedes the image data so that
        // a reader knows the slices before it inflates.
        appendChunk(png, "vxSL", slices);
    }
    appendChunk(png, "IDAT", stream);
    appendChunk(png, "IEND", "");
    return png;
}

Bytes Bitmap::serialize() const {
    Bytes bytes;
    for (const int field : {width_, height_, frame_.x, frame_.y, frame_.width, frame_.height})
        appendBigEndian(bytes, static_cast<std::uint32_t>(field), 4);
    return bytes + compress(pixels);
}

Bitmap Bitmap::deserialize(std::string_view bytes) {
    Bitmap bitmap;
    PixelRect& frame = bitmap.frame_;
    // The same order as in serialize. The sizes must be read before decompress, which is told the
    // length that they imply.
    for (int* field : {&bitmap.width_, &bitmap.height_, &frame.x, &frame.y, &frame.width, &frame.height}) {
        *field = static_cast<int>(readBigEndian32(bytes, 0));
        bytes.remove_prefix(4);
    }
    bitmap.pixels = decompress(bytes, bitmap.offset(0, bitmap.height_));
    return bitmap;
}

std::size_t Bitmap::offset(int x, int y) const {
    // Widened before multiplying, so that large pictures do not overflow an int. offset(0, 1) is
    // the size of a row and offset(0, height) that of the whole buffer.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * PIXEL_SIZE;
}

} // namespace vx::pack
