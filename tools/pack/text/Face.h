#pragma once

#include "support/Cache.h"
#include "support/Yaml.h"

#include <memory>
#include <set>

struct hb_font_t;

namespace vx::pack {

enum class Weight { Regular, Bold };

/// One face of an installed font file.
class Face {
public:
    Face(const Yaml& path, unsigned index);

    bool has(char32_t character) const;

    /// Makes an OpenType file of just these characters, under a family name of its own.
    Recipe subset(const std::set<char32_t>& characters, const std::string& family, Weight weight) const;

private:
    std::shared_ptr<hb_font_t> font;
    Place place;
};

} // namespace vx::pack
