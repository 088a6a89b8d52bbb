#include "engine/display/PngDecoder.h"

#include "engine/base/Compression.h"
#include "support/EngineTest.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <zlib.h>

#include <functional>

namespace vx {
namespace {

QByteArray word(quint32 number) {
    QByteArray bytes(4, '\0');
    qToBigEndian(number, bytes.data());
    return bytes;
}

QByteArray chunk(const QByteArray& typeAndData) {
    const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size());
    return word(typeAndData.size() - 4) + typeAndData + word(sum);
}

/// Random RGBA rows, one for each of the filters, in two chunks.
QByteArray pngOf(QSize size, const QByteArray& filters) {
    QRandomGenerator random(7);
    QByteArray rows;
    for (const char filter : filters) {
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
            rows += y == first ? '\0' : '\2';
            for (int i = 0; i < 4 * size.width(); ++i)
                rows += char(random.bounded(256));
        }
        if (first > 0)
            slices += table ? table(first, stream.total_out) : word(first) + word(stream.total_out);
        const bool isLast = first + sliceRows >= size.height();
        QByteArray out(compressBound(rows.size()) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(rows.data());
        stream.avail_in = rows.size();
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = out.size();
        deflate(&stream, isLast ? Z_FINISH : Z_FULL_FLUSH);
        compressed += out.first(out.size() - stream.avail_out);
    }
    deflateEnd(&stream);
    return "\x89PNG\r\n\x1A\n" +
           chunk("IHDR" + word(size.width()) + word(size.height()) + QByteArray::fromHex("0806000000")) +
           chunk("vxSL" + slices) + chunk("IDAT" + compressed) + chunk("IEND");
}

void expectQtsPixels(const QByteArray& file, QSize size) {
    const QImage expected = QImage::fromData(file, "PNG");
    ASSERT_FALSE(expected.isNull());
    const QImage decoded = decodePng(file, size).convertedTo(QImage::Format_ARGB32_Premultiplied);
    for (int at = 0; at < size.width() * size.height(); ++at) {
        const QPoint point(at % size.width(), at / size.width());
        const QRgb pixel = reinterpret_cast<const QRgb*>(decoded.constScanLine(point.y()))[point.x()];
        ASSERT_EQ(pixel, qPremultiply(expected.pixel(point))) << size.width() << ' ' << at;
    }
}

TEST(PngDecoder, GivesThePixelsThatQtGivesWhateverTheWidthAndFilters) {
    for (const QByteArray filters : {"\2\2\2", "\2\4\1"}) {
        for (const int width : {1, 8, 37})
            expectQtsPixels(pngOf({width, 3}, filters), {width, 3});
    }
}

TEST(PngDecoder, ReadsSlicesApartAndStillGivesQtsPixelsWhenTheirTableIsWrong) {
    const QSize size(37, 50);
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
    for (const auto& table : wrongTables)
        expectQtsPixels(slicedPngOf(size, 7, table), size);
}

TEST(PngDecoder, GivesNothingWhenRowsAreMissing) {
    EXPECT_TRUE(decodePng(pngOf({9, 3}, "\2\2"), {9, 3}).isNull());
}

} // namespace
} // namespace vx
