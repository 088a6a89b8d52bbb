// Fuzzes the frame reader with a connection's raw bytes. The first byte says in what portions they arrive.

#include "engine/net/FrameCodec.h"

#include <QByteArrayList>

#include <cstdlib>

namespace vx {

namespace {

struct Reading {
    QByteArrayList texts;
    bool hasSkipped = false;
};

Reading read(QByteArrayView bytes, qsizetype portion) {
    FrameDecoder decoder;
    QByteArrayList texts;
    for (qsizetype start = 0; start < bytes.size(); start += portion) {
        decoder.append(bytes.sliced(start, std::min(portion, bytes.size() - start)));
        while (const auto text = decoder.next())
            texts << *text;
    }
    return {texts, decoder.hasSkipped()};
}

void check(QByteArrayView bytes, qsizetype portion) {
    // An empty frame ends an arrival, so only sound frames read alike however they are cut.
    const Reading atOnce = read(bytes, bytes.size());
    const Reading inPortions = read(bytes, portion);
    if (!atOnce.hasSkipped && atOnce.texts != inPortions.texts)
        std::abort();

    if (!bytes.isEmpty() && read(encodeFrame(bytes), portion).texts != QByteArrayList{bytes.toByteArray()})
        std::abort();
}

} // namespace

} // namespace vx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0)
        vx::check(QByteArrayView(data + 1, qsizetype(size) - 1), data[0] + 1);
    return 0;
}
