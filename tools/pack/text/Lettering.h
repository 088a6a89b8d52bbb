#pragma once

#include "text/Face.h"

namespace vx::pack {

/// What an SVG text asks of its letters.
struct TextStyle {
    /// In the order of preference, as in CSS.
    std::vector<std::string> families;
    /// On the OpenType scale, where 400 is regular and 700 bold.
    int weight = 400;
    bool italic = false;
    double size = 16;
    double letterSpacing = 0;
};

/// A line of text shaped by HarfBuzz. Each character takes the first of the fonts that fontconfig ranks for the style
/// which has it, as an SVG renderer picks them, and each run of one face and one script is shaped on its own.
class Lettering {
public:
    /// Fails at the place when no installed font draws one of the characters.
    Lettering(const std::u32string& text, const TextStyle& style, const std::string& language, const Place& place);

    double advance() const { return advance_; }
    /// The glyphs' outlines as SVG path data, the baseline starting at (x, y).
    std::string path(double x, double y) const;

private:
    struct Glyph {
        std::size_t face;
        PlacedGlyph placed;
    };

    std::vector<Face> faces;
    std::vector<Glyph> glyphs;
    double size;
    double advance_ = 0;
};

} // namespace vx::pack
