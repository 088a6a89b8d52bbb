#pragma once

#include "art/ArtLibrary.h"

namespace vx::pack {

/// A self-contained SVG document of one picture: its template filled in, with every piece that it refers to.
/// The renderer draws references across files wrongly, and the document doubles as the picture's cache key.
std::string composeSvg(const ArtLibrary& art, const Picture& picture);

/// An `href` that carries its file within itself.
std::string dataAddress(const std::string& mediaType, const Bytes& bytes);

} // namespace vx::pack
