#pragma once

#include <QByteArray>
#include <QMap>
#include <QSize>

namespace vx {

/// What a PNG file says about itself.
struct PngInfo {
    QSize size;
    QMap<QByteArray, QByteArray> texts; ///< Its uncompressed texts, by keyword.
};

/// Walks the chunks of a PNG file and verifies their checksums, which takes a small part of the time of decoding it.
/// Throws Error for a file that is damaged, cut short or unreasonably large.
PngInfo inspectPng(const QByteArray& file);

} // namespace vx
