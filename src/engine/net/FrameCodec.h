#pragma once

#include <QByteArray>

#include <optional>

namespace vx {

// A frame of the socket protocol, the same in both directions, is a signed big-endian length of four bytes followed by
// one GZIP member that holds the UTF-8 text of a JSON value.

constexpr qsizetype MAX_FRAME_SIZE = qsizetype{16} * 1024 * 1024;
constexpr qsizetype MAX_FRAME_TEXT_SIZE = qsizetype{64} * 1024 * 1024;

QByteArray encodeFrame(QByteArrayView text);

/// Cuts a connection's bytes into the texts of its frames. It knows nothing of sockets or JSON.
///
///     decoder.append(socket.readAll());
///     while (const auto text = decoder.next())
///         handle(*text);
///     if (decoder.overLimit())
///         endConnection();
class FrameDecoder {
public:
    void append(QByteArrayView bytes);

    /// The next frame's text, or none when this arrival is used up. A frame that cannot be unpacked is skipped, or with
    /// the debug switch on, thrown as a CompressionError. A length of zero or less is consumed and ends the arrival.
    std::optional<QByteArray> next();

    /// The peer sent more than a frame may hold. Nothing further is decoded, and the connection must be ended.
    bool overLimit() const { return overLimit_; }

    /// Whether a frame has been skipped or a length was zero or less, for a reader that tolerates neither.
    bool hasSkipped() const { return hasSkipped_; }

    /// Forgets everything received, for a new connection.
    void reset() { *this = {}; }

private:
    std::optional<QByteArrayView> takeMember();
    void giveUp();

    QByteArray received;
    qsizetype consumed = 0;
    bool overLimit_ = false;
    bool hasSkipped_ = false;
};

} // namespace vx
