/*
 * Checks gzip and zlib in both directions, against fixed bytes and by round trips. Damaged or
 * short input must throw, and output beyond the caller's limit throws an error of its own.
 */
#include "engine/base/Compression.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

constexpr qsizetype PLENTY = 1'000'000;

// "hello" as another implementation deflates it.
const QByteArray DEFLATED = QByteArray::fromHex("cb48cdc9c90700");
const QByteArray WRONG_TRAILER(8, 'x');

TEST(Gzip, WritesThePlainHeaderAndATrueTrailer) {
    const QByteArray member = gzip("hello");

    // No flags and no time are written, so equal input gives an equal header. The tenth byte,
    // which names the operating system, is left out of the comparison.
    EXPECT_EQ(member.first(9).toHex(), "1f8b08000000000004");
    // The checksum comes first and then the length, both with the lowest byte first: 05000000 is
    // 5.
    EXPECT_EQ(member.last(8).toHex(), "86a6103605000000");
    EXPECT_EQ(gunzip(member, PLENTY), "hello");
    EXPECT_EQ(gunzip(gzip(""), PLENTY), "");
}

TEST(Gzip, SkipsOptionalFieldsAndIgnoresTheTrailer) {
    // The flags 1e announce an extra field, a name, a comment and a header checksum, which follow
    // in that order. The extra field has a length of 2 and holds a zero byte, so it must be
    // skipped by length and not up to a zero.
    const QByteArray header = QByteArray::fromHex("1f8b081e000000000003"
                                                  "0200aa00"
                                                  "6e00"
                                                  "6300"
                                                  "ffff");
    const QByteArray member = header + DEFLATED + WRONG_TRAILER;

    EXPECT_EQ(gunzip(member, PLENTY), "hello");
    // The trailer's values are ignored but its eight bytes must be there: every shorter beginning
    // of the member throws.
    for (qsizetype size = 0; size < member.size(); ++size)
        EXPECT_THROW(gunzip(member.first(size), PLENTY), CompressionError) << size;
    EXPECT_THROW(gunzip("\x1f\x8c" + member.sliced(2), PLENTY), CompressionError);
}

TEST(Zlib, ReadsForeignStreamsAndRefusesDamagedOnes) {
    const QByteArray stream = QByteArray::fromHex("789c") + DEFLATED + QByteArray::fromHex("062c0215");

    EXPECT_EQ(zlibInflate(stream, PLENTY), "hello");
    EXPECT_THROW(zlibInflate(stream.chopped(1), PLENTY), CompressionError);
    // The length is right here and only the last byte of the checksum differs.
    EXPECT_THROW(zlibInflate(stream.chopped(1) + 'x', PLENTY), CompressionError);
    EXPECT_THROW(zlibInflate({}, PLENTY), CompressionError);
}

TEST(Zlib, InflatesUpToTheLimitAndNotAByteMore) {
    for (const qsizetype size : {1, 4096, 100'000}) {
        const QByteArray bytes(size, 'a');
        // A limit equal to the size is enough, and one byte less throws.
        EXPECT_EQ(zlibInflate(zlibDeflate(bytes), size), bytes);
        EXPECT_THROW(zlibInflate(zlibDeflate(bytes), size - 1), InflationLimitError);
    }
}

} // namespace
} // namespace vx
