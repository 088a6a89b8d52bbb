/*
 * Feeds bytes to a FrameDecoder and compares the texts that come out. A frame is a four-byte
 * big-endian length followed by the packed text. One decoder serves the whole test, so leftover
 * bytes and the over-limit state pass from one arrival to the next until reset is called.
 */
#include "engine/net/FrameCodec.h"

#include <QtEndian>

#include <gmock/gmock.h>

namespace vx {
namespace {

using namespace testing;

QByteArray lengthOf(qsizetype length) {
    QByteArray bytes(4, 0);
    // The length is signed, which lets a test write -1.
    qToBigEndian(qint32(length), bytes.data());
    return bytes;
}

class Frames : public Test {
protected:
    std::vector<std::string> arrive(const QByteArray& bytes) {
        std::vector<std::string> texts;
        decoder.append(bytes);
        while (const auto text = decoder.next())
            texts.push_back(text->toStdString());
        return texts;
    }

    FrameDecoder decoder;
};

TEST_F(Frames, ComeOutWholeWhereverTheStreamIsCut) {
    const QByteArray first = encodeFrame(R"(["ping"])");
    const QByteArray stream = first + encodeFrame("[\"牛\"]");
    // The length counts the bytes after itself, hence the 4 taken off.
    ASSERT_EQ(first.first(4), lengthOf(first.size() - 4));

    // Both ends are included, so an empty arrival before and after the stream is tried too.
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        auto texts = arrive(stream.first(cut));
        std::ranges::move(arrive(stream.sliced(cut)), std::back_inserter(texts));
        EXPECT_THAT(texts, ElementsAre(R"(["ping"])", "[\"牛\"]")) << cut;
    }
}

TEST_F(Frames, OneThatCannotBeUnpackedIsDroppedAlone) {
    // The length of 3 is correct, so the decoder can step over "abc" to the next frame.
    EXPECT_THAT(arrive(encodeFrame("1") + lengthOf(3) + "abc" + encodeFrame("2")), ElementsAre("1", "2"));
    EXPECT_FALSE(decoder.overLimit());
}

TEST_F(Frames, ALengthOfZeroOrLessEndsTheArrival) {
    for (const int length : {0, -1}) {
        // The bad length stops this arrival, but the frame behind it stays buffered and comes out
        // with the next one.
        EXPECT_THAT(arrive(lengthOf(length) + encodeFrame("1")), IsEmpty());
        EXPECT_THAT(arrive(encodeFrame("2")), ElementsAre("1", "2"));
    }
}

TEST_F(Frames, AnOversizedLengthEndsDecodingUntilTheNextConnection) {
    // The maximum itself is still allowed; the frame just waits for its rest until reset discards
    // it.
    arrive(lengthOf(MAX_FRAME_SIZE) + "partial");
    EXPECT_FALSE(decoder.overLimit());
    decoder.reset();

    EXPECT_THAT(arrive(encodeFrame("1") + lengthOf(MAX_FRAME_SIZE + 1)), ElementsAre("1"));
    EXPECT_TRUE(decoder.overLimit());
    EXPECT_THAT(arrive(encodeFrame("2")), IsEmpty());

    decoder.reset();
    EXPECT_THAT(arrive(encodeFrame("3")), ElementsAre("3"));
}

TEST_F(Frames, ACompressionBombIsOverTheLimit) {
    // The spaces pack well, so it is the unpacked size that breaks the limit.
    EXPECT_THAT(arrive(encodeFrame(QByteArray(MAX_FRAME_TEXT_SIZE + 1, ' ')) + encodeFrame("1")), IsEmpty());
    EXPECT_TRUE(decoder.overLimit());
}

TEST_F(Frames, AFloodOfEmptyLengthsCannotPileUp) {
    // Each arrival stops at its first zero length, so nearly all the bytes stay, adding up to
    // about twice the limit.
    for (int arrival = 0; arrival < 4; ++arrival)
        arrive(QByteArray(MAX_FRAME_SIZE / 2, 0));
    EXPECT_TRUE(decoder.overLimit());
}

} // namespace
} // namespace vx
