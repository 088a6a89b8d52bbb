/*
 * Packs and unpacks GZIP members and zlib streams through one deflating and one inflating routine,
 * which the window value switches between the two formats. For GZIP the code handles header and
 * trailer itself and gives zlib only the raw deflate data between them. For zlib streams, zlib
 * does the framing. Failures are thrown as CompressionError, and a scope guard releases zlib's
 * state on every way out.
 */
#include "engine/base/Compression.h"

#include <QScopeGuard>
#include <QtEndian>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>

namespace vx {
namespace {

// Negative window bits tell zlib to expect and write raw deflate data, without a header or
// checksum.
constexpr int RAW_WINDOW = -MAX_WBITS;
constexpr int ZLIB_WINDOW = MAX_WBITS;
constexpr int MEMORY_LEVEL = 8;
constexpr qsizetype FIRST_OUTPUT_SIZE = 4096;

constexpr qsizetype GZIP_TRAILER_SIZE = 8;
constexpr qsizetype GZIP_SIGNATURE_SIZE = 3;
constexpr int HAS_HEADER_CRC = 0x02;
constexpr int HAS_EXTRA = 0x04;
constexpr int HAS_NAME = 0x08;
constexpr int HAS_COMMENT = 0x10;

#if defined(Q_OS_WIN)
constexpr char GZIP_OS = 11;
#elif defined(Q_OS_MACOS)
constexpr char GZIP_OS = 7;
#else
constexpr char GZIP_OS = 3;
#endif

constexpr std::array<char, 10> GZIP_HEADER{'\x1F', '\x8B', Z_DEFLATED, 0, 0, 0, 0, 0, 0x04, GZIP_OS};

const Bytef* asBytes(QByteArrayView bytes) {
    return reinterpret_cast<const Bytef*>(bytes.data());
}

z_stream streamOver(QByteArrayView input) {
    z_stream stream{};
    stream.next_in = asBytes(input);
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

void pointOutputAt(z_stream& stream, QByteArray& output) {
    // The place to go on is derived from the total, because a resize may have moved the buffer.
    const auto written = static_cast<qsizetype>(stream.total_out);
    stream.next_out = reinterpret_cast<Bytef*>(output.data() + written);
    stream.avail_out = static_cast<uInt>(output.size() - written);
}

QByteArray deflateAll(QByteArrayView input, int window, int level) {
    z_stream stream = streamOver(input);
    if (deflateInit2(&stream, level, Z_DEFLATED, window, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw CompressionError("cannot start the compressor");
    const auto release = qScopeGuard([&stream] { deflateEnd(&stream); });

    // The bound covers the worst case, so a single call with Z_FINISH can complete the stream. It
    // depends on the settings, so it is asked for after the initialisation.
    QByteArray output(static_cast<qsizetype>(deflateBound(&stream, stream.avail_in)), Qt::Uninitialized);
    pointOutputAt(stream, output);
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw CompressionError("cannot compress the data");
    output.truncate(static_cast<qsizetype>(stream.total_out));
    return output;
}

QByteArray inflateAll(QByteArrayView input, int window, qsizetype maxSize) {
    z_stream stream = streamOver(input);
    if (inflateInit2(&stream, window) != Z_OK)
        throw CompressionError("cannot start the decompressor");
    const auto release = qScopeGuard([&stream] { inflateEnd(&stream); });

    QByteArray output;
    // The stream starts without output room, so the first pass allocates. With a limit of 5000 the
    // buffer grows to 4096 and then to 5001 bytes.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        // One byte of room beyond the limit tells a stream that just fits from one that goes on.
        if (stream.avail_out == 0)
            output.resize(std::min(std::max(output.size() * 2, FIRST_OUTPUT_SIZE), maxSize + 1));
        pointOutputAt(stream, output);
        status = inflate(&stream, Z_NO_FLUSH);
        // This comes before the status checks, so that a stream which ends just past the limit is
        // refused too.
        if (static_cast<qsizetype>(stream.total_out) > maxSize)
            throw InflationLimitError("the compressed data inflates past " + QString::number(maxSize) + " bytes");
        // There is output room on each call, so a lack of progress can only mean that the input
        // has run out.
        if (status == Z_BUF_ERROR)
            throw CompressionError("the compressed data is truncated");
        if (status != Z_OK && status != Z_STREAM_END)
            throw CompressionError("the compressed data is corrupt");
    }
    output.truncate(static_cast<qsizetype>(stream.total_out));
    return output;
}

QByteArrayView skip(QByteArrayView bytes, qsizetype count) {
    if (count > bytes.size())
        throw CompressionError("the GZIP header is truncated");
    return bytes.sliced(count);
}

QByteArrayView skipZeroTerminated(QByteArrayView bytes) {
    // For "ab", a zero and more, the zero is at 2 and 3 bytes are skipped. Without a zero the
    // count is one more than the size, and skip throws.
    return skip(bytes, std::find(bytes.begin(), bytes.end(), '\0') - bytes.begin() + 1);
}

QByteArrayView deflateDataOf(QByteArrayView member) {
    const auto headerSize = static_cast<qsizetype>(GZIP_HEADER.size());
    // The 18 bytes demanded here make it valid to read the flags and to cut off header and trailer
    // below.
    if (member.size() < headerSize + GZIP_TRAILER_SIZE ||
        !member.startsWith(QByteArrayView(GZIP_HEADER.data(), GZIP_SIGNATURE_SIZE)))
        throw CompressionError("the data is not a GZIP member");

    const int flags = static_cast<unsigned char>(member[GZIP_SIGNATURE_SIZE]);
    // With the trailer gone first, an optional field that claims too much cannot reach into it.
    QByteArrayView rest = member.sliced(headerSize).chopped(GZIP_TRAILER_SIZE);
    // The checks follow the order in which the fields lie in the member, which is not the order of
    // the flag bits.
    if (flags & HAS_EXTRA) {
        // Skipping the length field first proves that its two bytes exist before they are read. A
        // length of 5 drops 7 bytes in all.
        const QByteArrayView extra = skip(rest, sizeof(quint16));
        rest = skip(extra, qFromLittleEndian<quint16>(rest.data()));
    }
    if (flags & HAS_NAME)
        rest = skipZeroTerminated(rest);
    if (flags & HAS_COMMENT)
        rest = skipZeroTerminated(rest);
    if (flags & HAS_HEADER_CRC)
        rest = skip(rest, sizeof(quint16));
    return rest;
}

} // namespace

QByteArray gzip(QByteArrayView bytes) {
    std::array<char, GZIP_TRAILER_SIZE> trailer{};
    const uLong checksum = crc32_z(0, asBytes(bytes), static_cast<z_size_t>(bytes.size()));
    // The trailer holds the checksum and then the size, both of the unpacked bytes and
    // little-endian on any machine. The cast keeps the size modulo 2^32, as the format asks.
    qToLittleEndian(static_cast<quint32>(checksum), trailer.data());
    qToLittleEndian(static_cast<quint32>(bytes.size()), trailer.data() + sizeof(quint32));

    QByteArray member(GZIP_HEADER.data(), GZIP_HEADER.size());
    member.append(deflateAll(bytes, RAW_WINDOW, Z_BEST_SPEED));
    member.append(trailer.data(), trailer.size());
    return member;
}

QByteArray gunzip(QByteArrayView member, qsizetype maxSize) {
    return inflateAll(deflateDataOf(member), RAW_WINDOW, maxSize);
}

QByteArray zlibDeflate(QByteArrayView bytes) {
    return deflateAll(bytes, ZLIB_WINDOW, Z_BEST_COMPRESSION);
}

QByteArray zlibInflate(QByteArrayView stream, qsizetype maxSize) {
    return inflateAll(stream, ZLIB_WINDOW, maxSize);
}

} // namespace vx
