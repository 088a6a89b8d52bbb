#pragma once

#include "support/Cache.h"
#include "support/Yaml.h"

#include <memory>
#include <set>
#include <string_view>

struct hb_font_t;

namespace vx::pack {

enum class Weight { Regular, Bold };

/// A glyph as shaping places it, in pixels from the start of its run on the baseline, y pointing down.
struct PlacedGlyph {
    unsigned glyph;
    unsigned cluster;
    double x, y;
    double advance;
};

/// One face of an installed font file.
class Face {
public:
    Face(const Yaml& path, unsigned index);
    Face(const std::string& file, unsigned index, const Place& place);

    bool has(char32_t character) const;

    /// The glyphs of a run of one script, shaped at a size in pixels. A cluster is the index of its first character.
    std::vector<PlacedGlyph> shape(std::u32string_view run, const std::string& language, double size) const;
    /// The glyph's outline as SVG path data, at a size in pixels, with its origin at (x, y).
    std::string outline(unsigned glyph, double size, double x, double y) const;

    /// Makes an OpenType file of just these characters, under a family name of its own.
    Recipe subset(const std::set<char32_t>& characters, const std::string& family, Weight weight) const;

private:
    std::shared_ptr<hb_font_t> font;
    Place place;
};

} // namespace vx::pack
