#pragma once

#include <QImage>

namespace vx {

/// The pixels of a file that `inspectPng` has accepted and found to be of that size; null when they are damaged.
///
/// The package's pictures are all of one plain kind: 8-bit RGBA, each row stored as its difference from the row above.
/// Those are decoded here, several times faster than by Qt, which gets every other kind.
QImage decodePng(const QByteArray& file, QSize size);

} // namespace vx
