#pragma once

#include "support/SourceError.h"

#include <string>

namespace vx::pack {

/// The characters of a UTF-8 text; other bytes are a mistake at the text's place.
std::u32string decodeUtf8(const std::string& text, const Place& place);

/// Whether a font must draw the character: controls and format characters such as a zero-width joiner draw nothing.
bool needsGlyph(char32_t character);

/// The character and its code point, as an error message names it.
std::string describe(char32_t character);

} // namespace vx::pack
