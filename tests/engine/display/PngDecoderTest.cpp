/*
 * Compares the PNG decoder with Qt's own on pictures built here byte by byte, so that the row
 * filters, the division into chunks and the table of slices can be chosen freely. The builders
 * make either one ordinary stream or a stream of slices that can be unpacked separately, with a
 * table that may be wrong on purpose. Further tests compare reduced pictures with averages worked
 * out the slow way, run the decoding where no thread can be started, and leave out rows.
 */
#include "engine/display/PngDecoder.h"

#include "engine/base/Compression.h"
#include "engine/display/Texture.h"
#include "support/EngineTest.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <functional>
#include <thread>

namespace vx {
namespace {

// Four bytes with the highest first, as PNG stores its numbers: 258 becomes 0, 0, 1, 2.
QByteArray word(quint32 number) {
    QByteArray bytes(4, '\0');
    qToBigEndian(number, bytes.data());
    return bytes;
}

// The type and the data come together because the checksum covers both. The length counts the data
// alone, hence the 4 taken off: `IEND` by itself gets a length of 0.
QByteArray chunk(const QByteArray& typeAndData) {
    const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size());
    return word(typeAndData.size() - 4) + typeAndData + word(sum);
}

/// Random RGBA rows, one for each of the filters, in two chunks.
QByteArray pngOf(QSize size, const QByteArray& filters) {
    // The fixed seed gives the same picture on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    QByteArray rows;
    for (const char filter : filters) {
        // Each row starts with the number of its filter. The random bytes are the filtered values,
        // and any values are valid there. The number of rows comes from `filters` and not from the
        // size, so a picture can be made too short.
        rows += filter;
        for (int i = 0; i < 4 * size.width(); ++i)
            rows += char(random.bounded(256));
    }
    const QByteArray stream = zlibDeflate(rows);
    return "\x89PNG\r\n\x1A\n" +
           chunk("IHDR" + word(size.width()) + word(size.height()) + QByteArray::fromHex("0806000000")) +
           chunk("IDAT" + stream.first(5)) + chunk("IDAT" + stream.sliced(5)) + chunk("IEND");
}

/// Random RGBA rows in slices of `sliceRows`, each of which begins with an unfiltered row and a fresh dictionary, and
/// the table of slices that `table` makes of the slices' first rows and starts.
QByteArray slicedPngOf(QSize size, int sliceRows, const std::function<QByteArray(int row, quint32 start)>& table = {}) {
    QRandomGenerator random(11);
    z_stream stream{};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    QByteArray compressed;
    QByteArray slices;
    for (int first = 0; first < size.height(); first += sliceRows) {
        QByteArray rows;
        for (int y = first; y < std::min(first + sliceRows, size.height()); ++y) {
            // The first row of a slice must not refer to the row above, which belongs to another
            // slice. The others use filter 2, which adds the row above.
            rows += y == first ? '\0' : '\2';
            for (int i = 0; i < 4 * size.width(); ++i)
                rows += char(random.bounded(256));
        }
        // Before this slice is compressed, the bytes put out so far are its start within the
        // stream. The first slice gets no entry: 50 rows in slices of 7 give entries for rows 7,
        // 14 and so on to 49.
        if (first > 0)
            slices += table ? table(first, stream.total_out) : word(first) + word(stream.total_out);
        const bool isLast = first + sliceRows >= size.height();
        // There is one call of `deflate` for each slice, so the buffer has to take all of its
        // output, including what the flush adds.
        QByteArray out(compressBound(rows.size()) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(rows.data());
        stream.avail_in = rows.size();
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = out.size();
        // A full flush ends on a whole byte and forgets the earlier data, so the next slice can be
        // unpacked without this one. The last call ends the stream with its checksum.
        deflate(&stream, isLast ? Z_FINISH : Z_FULL_FLUSH);
        compressed += out.first(out.size() - stream.avail_out);
    }
    deflateEnd(&stream);
    return "\x89PNG\r\n\x1A\n" +
           chunk("IHDR" + word(size.width()) + word(size.height()) + QByteArray::fromHex("0806000000")) +
           chunk("vxSL" + slices) + chunk("IDAT" + compressed) + chunk("IEND");
}

// A failed assertion leaves only this function; the calling test goes on with its next picture.
void expectQtsPixels(const QByteArray& file, QSize size) {
    const QImage expected = QImage::fromData(file, "PNG");
    ASSERT_FALSE(expected.isNull());
    // The decoder's pixels are compared premultiplied, so Qt's plain ones are premultiplied before
    // the comparison below.
    const QImage decoded = decodePng(file, size).convertedTo(QImage::Format_ARGB32_Premultiplied);
    for (int at = 0; at < size.width() * size.height(); ++at) {
        const QPoint point(at % size.width(), at / size.width());
        const QRgb pixel = reinterpret_cast<const QRgb*>(decoded.constScanLine(point.y()))[point.x()];
        ASSERT_EQ(pixel, qPremultiply(expected.pixel(point))) << size.width() << ' ' << at;
    }
}

TEST(PngDecoder, GivesThePixelsThatQtGivesWhateverTheWidthAndFilters) {
    for (const QByteArray filters : {"\2\2\2", "\2\4\1"}) {
        // One pixel, a width divisible by eight, and one that leaves a remainder.
        for (const int width : {1, 8, 37})
            expectQtsPixels(pngOf({width, 3}, filters), {width, 3});
    }
}

TEST(PngDecoder, ReadsSlicesApartAndStillGivesQtsPixelsWhenTheirTableIsWrong) {
    const QSize size(37, 50);
    // Slices of 7 leave a last one of a single row, since 7 * 7 = 49. Slices of 1 make each row
    // stand alone.
    expectQtsPixels(slicedPngOf(size, 7), size);
    expectQtsPixels(slicedPngOf(size, 1), size);
    // Each wrong table leads back to the whole stream, one way or another.
    const std::vector<std::function<QByteArray(int, quint32)>> wrongTables{
        [](int row, quint32 start) { return word(row) + word(start + 1); },
        [](int row, quint32 start) { return word(row - 1) + word(start); },
        [](int row, quint32) { return word(row) + word(2); },
        [](int, quint32 start) { return word(50) + word(start); },
        [](int row, quint32) { return word(row) + word(0xFFFFFFFF); },
        [](int row, quint32 start) { return word(row) + word(start) + "?"; },
    };
    // In order, the tables give a start one byte late, a first row one too low, the same start for
    // each slice, a row equal to the height, a start far past the end, and a stray byte after each
    // entry.
    for (const auto& table : wrongTables)
        expectQtsPixels(slicedPngOf(size, 7, table), size);
}

/// Each pixel the rounded average of a square of Qt's premultiplied pixels, or of its part inside the picture.
QImage averagedSquares(const QByteArray& file, int factor) {
    const QImage whole = QImage::fromData(file, "PNG").convertedTo(QImage::Format_ARGB32_Premultiplied);
    // Sizes are rounded up, so a rest gets a pixel of its own: 37 halved gives 19.
    QImage smaller((whole.width() + factor - 1) / factor, (whole.height() + factor - 1) / factor, whole.format());
    for (int y = 0; y < smaller.height(); ++y) {
        for (int x = 0; x < smaller.width(); ++x) {
            // At the right and bottom edges the square is cut to what the picture has, and the
            // count below shrinks with it.
            const QRect square = QRect(x * factor, y * factor, factor, factor) & whole.rect();
            std::array<int, 4> sums{};
            for (int row = square.top(); row <= square.bottom(); ++row) {
                for (int column = square.left(); column <= square.right(); ++column) {
                    const QRgb pixel = whole.pixel(column, row);
                    sums[0] += qAlpha(pixel), sums[1] += qRed(pixel), sums[2] += qGreen(pixel), sums[3] += qBlue(pixel);
                }
            }
            const int count = square.width() * square.height();
            // Adding half the count first rounds to the nearest: a sum of 10 over 4 pixels gives
            // 12 / 4 = 3, not 2.
            for (int& sum : sums)
                sum = (sum + count / 2) / count;
            smaller.setPixel(x, y, qRgba(sums[1], sums[2], sums[3], sums[0]));
        }
    }
    return smaller;
}

TEST(PngDecoder, HalvesByTheAverageOfEachSquareWhicheverWayThePictureIsStored) {
    const QSize size(37, 50);
    // Slices of 8 hold whole squares of 2 and of 4 rows. With slices of 7, squares straddle the
    // borders, as rows 6 and 7 do.
    const std::vector<QByteArray> files{pngOf({37, 3}, "\2\2\2"), pngOf({37, 3}, "\2\4\1"), slicedPngOf(size, 8),
                                        slicedPngOf(size, 7)};
    for (const QByteArray& file : files) {
        const QSize stored = QImage::fromData(file, "PNG").size();
        for (const int halvings : {1, 2}) {
            const QImage expected = averagedSquares(file, 1 << halvings);
            // The size passed is that of the stored picture, not of the reduced one.
            const QImage decoded = decodePng(file, stored, halvings).convertedTo(expected.format());
            ASSERT_EQ(decoded.size(), expected.size());
            for (int y = 0; y < expected.height(); ++y) {
                for (int x = 0; x < expected.width(); ++x)
                    ASSERT_EQ(decoded.pixel(x, y), expected.pixel(x, y)) << halvings << ' ' << x << ' ' << y;
            }
        }
    }
}

/// Runs the check in a child process that the system gives no thread, as when its memory is used up, and tells whether
/// it held. The limit of a user's processes does not hold for root, so root's child becomes nobody.
bool holdsWithoutThreads(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20);
        const rlimit none{0, 0};
        const bool isLimited = ::setrlimit(RLIMIT_NPROC, &none) == 0 && (::geteuid() != 0 || ::setuid(65534) == 0);
        // The limit is tried out and not taken on trust: if a thread still starts, the check would
        // prove nothing.
        bool canStartThread = true;
        try {
            std::thread([] {}).join();
        } catch (const std::system_error&) {
            canStartThread = false;
        }
        ::_exit(!isLimited ? 2 : canStartThread ? 3 : check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child ends with 0 if the check held, 1 if it did not, 2 if the limit could not be set,
    // and 3 if a thread could start all the same. If it hangs, the alarm ends it by a signal, and
    // this expectation fails.
    EXPECT_TRUE(WIFEXITED(status)) << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? true : (ADD_FAILURE() << WEXITSTATUS(status), false);
}

TEST(PngDecoder, WithoutThreadsAPageDecodedAheadIsDecodedWhenDrawnAndNothingWaitsForIt) {
    const QByteArray png = pngOf({200, 100}, QByteArray(100, '\1'));
    EXPECT_TRUE(holdsWithoutThreads([&] {
        // The page is made inside the child, so that decoding ahead meets the limit.
        const auto page = std::make_shared<TexturePage>(png, 1)->decodedAhead();
        // The window waits to draw while a page is being decoded.
        return !page->isDecoding() && page->image().size() == QSize(200, 100);
    }));
}

TEST(PngDecoder, GivesNothingWhenRowsAreMissing) {
    // The header promises three rows and the stream holds two. The result is a null picture, not
    // one that is partly filled.
    EXPECT_TRUE(decodePng(pngOf({9, 3}, "\2\2"), {9, 3}).isNull());
}

} // namespace
} // namespace vx
