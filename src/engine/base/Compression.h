#pragma once

#include "engine/base/Guard.h"

#include <QByteArray>

namespace vx {

/// The bytes are not a stream of the expected format, or they end too early.
class CompressionError : public Error {
public:
    using Error::Error;
};

/// The stream holds more than the caller was willing to take.
class InflationLimitError : public CompressionError {
public:
    using CompressionError::CompressionError;
};

/// Packs the bytes into one GZIP member (RFC 1952) without a time stamp or optional fields.
QByteArray gzip(QByteArrayView bytes);

/// Unpacks exactly one GZIP member into at most `maxSize` bytes. The trailer's checksum and size are not compared,
/// since the lobby servers cannot be relied on to fill them in. Throws CompressionError.
QByteArray gunzip(QByteArrayView member, qsizetype maxSize);

/// Packs the bytes into a zlib stream (RFC 1950).
QByteArray zlibDeflate(QByteArrayView bytes);

/// Unpacks a zlib stream into at most `maxSize` bytes. Throws CompressionError.
QByteArray zlibInflate(QByteArrayView stream, qsizetype maxSize);

} // namespace vx
