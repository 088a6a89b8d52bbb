/*
 * Uses GLib to decode texts into code points, to tell which of them need a glyph and to name them
 * in messages.
 */
#include "text/Characters.h"

#include <glib.h>

#include <array>
#include <cstdio>

namespace vx::pack {

std::u32string decodeUtf8(const std::string& text, const Place& place) {
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        throw SourceError(place, "the text is not UTF-8");
    std::u32string characters;
    // Relies on the check above, which also refuses a zero byte within the text, so the loop
    // reaches the real end.
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        characters += static_cast<char32_t>(g_utf8_get_char(at));
    return characters;
}

bool needsGlyph(char32_t character) {
    const GUnicodeType type = g_unichar_type(character);
    return type != G_UNICODE_CONTROL && type != G_UNICODE_FORMAT;
}

std::string describe(char32_t character) {
    // GLib writes at most six bytes and no terminator; the zeros already there end the string.
    std::array<char, 8> utf8{};
    g_unichar_to_utf8(character, utf8.data());
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "\"%s\" (U+%04X)", utf8.data(), static_cast<unsigned>(character));
    return text.data();
}

} // namespace vx::pack
