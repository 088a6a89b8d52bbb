#include "engine/net/FrameCodec.h"

#include "engine/base/Compression.h"
#include "engine/base/Debug.h"

#include <QtEndian>

namespace vx {
namespace {

constexpr qsizetype LENGTH_SIZE = sizeof(qint32);

} // namespace

QByteArray encodeFrame(QByteArrayView text) {
    const QByteArray member = gzip(text);
    QByteArray frame(LENGTH_SIZE, Qt::Uninitialized);
    qToBigEndian(static_cast<qint32>(member.size()), frame.data());
    return frame + member;
}

void FrameDecoder::append(QByteArrayView bytes) {
    received.remove(0, consumed);
    consumed = 0;
    // More than one frame is left over only when a peer keeps ending its arrivals early with empty lengths.
    if (received.size() > LENGTH_SIZE + MAX_FRAME_SIZE)
        giveUp();
    if (!overLimit_)
        received.append(bytes);
}

std::optional<QByteArray> FrameDecoder::next() {
    while (const auto member = takeMember()) {
        try {
            return gunzip(*member, MAX_FRAME_TEXT_SIZE);
        } catch (const InflationLimitError&) {
            giveUp();
        } catch (const CompressionError& error) {
            hasSkipped_ = true;
            // With the debug switch on, the failure reaches the reader; the frames after it wait for its next call.
            if (Debug::DEBUG())
                throw;
            Debug::handleError("Dropped a frame", error);
        }
    }
    return std::nullopt;
}

std::optional<QByteArrayView> FrameDecoder::takeMember() {
    const QByteArrayView waiting = QByteArrayView(received).sliced(consumed);
    if (waiting.size() < LENGTH_SIZE)
        return std::nullopt;

    const qsizetype length = qFromBigEndian<qint32>(waiting.data());
    if (length <= 0) {
        consumed += LENGTH_SIZE;
        hasSkipped_ = true;
    } else if (length > MAX_FRAME_SIZE) {
        giveUp();
    } else if (waiting.size() >= LENGTH_SIZE + length) {
        consumed += LENGTH_SIZE + length;
        return waiting.sliced(LENGTH_SIZE, length);
    }
    return std::nullopt;
}

void FrameDecoder::giveUp() {
    reset();
    overLimit_ = true;
}

} // namespace vx
