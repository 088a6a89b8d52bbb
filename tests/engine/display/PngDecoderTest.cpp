#include "engine/display/PngDecoder.h"

#include "engine/base/Compression.h"
#include "support/EngineTest.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <zlib.h>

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

TEST(PngDecoder, GivesThePixelsThatQtGivesWhateverTheWidthAndFilters) {
    for (const QByteArray filters : {"\2\2\2", "\2\4\1"}) {
        for (const int width : {1, 8, 37}) {
            const QByteArray file = pngOf({width, 3}, filters);
            const QImage expected = QImage::fromData(file, "PNG");
            ASSERT_FALSE(expected.isNull());
            const QImage decoded = decodePng(file, {width, 3}).convertedTo(QImage::Format_ARGB32_Premultiplied);
            for (int at = 0; at < 3 * width; ++at) {
                const QPoint point(at % width, at / width);
                const QRgb pixel = reinterpret_cast<const QRgb*>(decoded.constScanLine(point.y()))[point.x()];
                ASSERT_EQ(pixel, qPremultiply(expected.pixel(point))) << width << ' ' << at;
            }
        }
    }
}

TEST(PngDecoder, GivesNothingWhenRowsAreMissing) {
    EXPECT_TRUE(decodePng(pngOf({9, 3}, "\2\2"), {9, 3}).isNull());
}

} // namespace
} // namespace vx
