#pragma once

#include "text/Face.h"
#include "text/Texts.h"

namespace vx::pack {

/// The fonts of one language: which faces it needs, cut down to which characters, under which font names.
class FontPackage {
public:
    /// Fails at the first text with a character that one of the language's font stacks cannot draw.
    FontPackage(const Yaml& description, const std::string& language, const Texts::Table& texts);

    std::vector<const Recipe*> recipes() const;
    Bytes file(Cache& cache) const;

private:
    struct Family {
        Face regular;
        Face bold;
        std::set<char32_t> characters;
    };

    struct PackedFace {
        std::string family;
        Weight weight;
        Recipe recipe;
    };

    Family& family(const Yaml& name, const Yaml& description);
    void assign(const std::vector<Family*>& stack, const std::string& language, const Texts::Table& texts);

    std::map<std::string, Family> usedFamilies;
    std::vector<PackedFace> packedFaces;
    std::map<std::string, std::vector<std::string>> familiesByFont;
};

} // namespace vx::pack
