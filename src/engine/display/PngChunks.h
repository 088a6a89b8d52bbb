#pragma once

#include <QByteArray>

#include <string_view>
#include <vector>

namespace vx {

/// A piece of a PNG file, as views into the file's bytes.
struct PngChunk {
    std::string_view type;
    std::string_view data;
};

/// The chunks before the closing one, with their checksums verified. Throws Error for a file that is no whole PNG.
std::vector<PngChunk> readPngChunks(const QByteArray& file);

} // namespace vx
