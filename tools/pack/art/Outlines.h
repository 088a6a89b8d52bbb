#pragma once

#include "art/Xml.h"

namespace vx::pack {

/// The SVG document as it shows in one language: of each switch only the child for that language, and every text as the
/// outlines of its glyphs. A renderer then draws the words without shaping them, which it gets wrong in some scripts.
std::string outlineWords(const Xml& document, const std::string& language);

} // namespace vx::pack
