#pragma once

#include <QImage>

namespace vx {

/// The pixels of a file that `inspectPng` has accepted and found to be of that size; null when they are damaged. Each
/// halving makes the picture half as wide and high, by the average of each square of pixels (the last row or column
/// of squares may be cut short), without ever holding the whole picture at its stored size.
///
/// The package's pictures are all of one plain kind: 8-bit RGBA, each row stored as it is or as its difference from the
/// row above, and a large one in slices that its chunk "vxSL" lists, which are read on as many cores. Those are decoded
/// here, many times faster than by Qt, which gets every other kind and any file whose slices do not add up.
QImage decodePng(const QByteArray& file, QSize size, int halvings = 0);

} // namespace vx
