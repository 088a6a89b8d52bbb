/*
 * Chooses the font families one language needs, cuts them down to the characters of its texts and
 * packs them into one file. The constructor loads the families of the sans and serif stacks, hands
 * out the texts' characters along each stack, and only then makes the subset recipes, which need
 * the finished character sets. The recipes can be listed beforehand, and the packed file fetches
 * their results through the cache and joins them behind a JSON header.
 */
#include "text/FontPackage.h"

#include "support/Scope.h"
#include "text/Characters.h"

#include <algorithm>
#include <cstdio>

namespace vx::pack {

namespace {

/// The characters of a list of hexadecimal ranges such as "0E00-0E7F".
std::set<char32_t> charactersOf(const Yaml& ranges) {
    std::set<char32_t> characters;
    for (const Yaml& range : ranges.items()) {
        unsigned first = 0, last = 0;
        // At most six digits are read for either end, so the counter below cannot wrap round. Both
        // ends belong to the range: 0E00-0E02 gives three characters.
        if (std::sscanf(range.text().c_str(), "%6x-%6x", &first, &last) != 2)
            range.fail("expected a range such as 0E00-0E7F");
        for (char32_t character = first; character <= last; ++character)
            characters.insert(character);
    }
    return characters;
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ",") + item;
    return text;
}

const std::string& plainName(const Yaml& name) {
    if (name.text().find_first_of("\"\\") != std::string::npos)
        name.fail("a font's name holds no quotes or backslashes");
    return name.text();
}

} // namespace

FontPackage::FontPackage(const Yaml& description, const std::string& language, const Texts::Table& texts) {
    description.allowKeys("families languages");
    const Yaml& own = description.at("languages").at(language);
    own.allowKeys("sans serif device names");

    // Titles fall back on the sans families, and both on the device's, which draw whatever a server may send.
    std::vector<std::string> names;
    std::vector<Family*> stack;
    for (const Yaml& name : own.at("device").items())
        names.push_back(inQuotes(plainName(name)));
    // The position starts again at 0 for serif, so its families go in front of the sans ones. With
    // sans A and B, serif C and device D, VX-Sans becomes A, B, D and VX-Serif becomes C, A, B, D,
    // while the stack grows from A, B to C, A, B without the device's fonts.
    for (const auto& [key, font] : {std::pair{"sans", "VX-Sans"}, std::pair{"serif", "VX-Serif"}}) {
        std::ptrdiff_t position = 0;
        for (const Yaml& name : own.at(key).items()) {
            names.insert(names.begin() + position, inQuotes(plainName(name)));
            // The stack may keep this pointer because a std::map does not move its entries when
            // others are added.
            stack.insert(stack.begin() + position++, &family(name, description));
        }
        assign(stack, language, texts);
        familiesByFont[font] = names;
    }
    // These extra names share the sans list, so this has to follow the loop that fills it in.
    for (const Yaml& name : own.at("names").items())
        familiesByFont[plainName(name) + "-" + language] = familiesByFont.at("VX-Sans");

    for (const auto& [name, used] : usedFamilies) {
        packedFaces.push_back({name, Weight::Regular, used.regular.subset(used.characters, name, Weight::Regular)});
        packedFaces.push_back({name, Weight::Bold, used.bold.subset(used.characters, name, Weight::Bold)});
    }
}

FontPackage::Family& FontPackage::family(const Yaml& name, const Yaml& description) {
    const Yaml* source = description.at("families").find(name.text());
    if (!source)
        name.fail("no family " + inQuotes(name.text()));
    source->allowKeys("regular bold index keep");
    const auto index = static_cast<unsigned>(source->find("index") ? Scope().number(source->at("index")) : 0);
    const Family loaded{Face(source->at("regular"), index), Face(source->at("bold"), index),
                        charactersOf(source->at("keep"))};
    // A family named a second time keeps its first entry, and with it the characters already
    // assigned. The set starts with the kept ranges, which are packed whether or not a text uses
    // them.
    return usedFamilies.try_emplace(name.text(), loaded).first->second;
}

/// Gives each character of the texts to the first family that has it.
void FontPackage::assign(const std::vector<Family*>& stack, const std::string& language, const Texts::Table& texts) {
    for (const auto& [key, text] : texts) {
        for (const char32_t character : decodeUtf8(text.value, text.place)) {
            // Both weights must have the character, since one set of characters is used to subset
            // both.
            const auto found = std::ranges::find_if(stack, [&](const Family* candidate) {
                return candidate->regular.has(character) && candidate->bold.has(character);
            });
            if (found != stack.end())
                (*found)->characters.insert(character);
            else if (needsGlyph(character))
                throw SourceError(text.place, "the fonts of " + language + " lack " + describe(character));
        }
    }
}

std::vector<const Recipe*> FontPackage::recipes() const {
    std::vector<const Recipe*> recipes;
    for (const PackedFace& face : packedFaces)
        recipes.push_back(&face.recipe);
    return recipes;
}

Bytes FontPackage::file(Cache& cache) const {
    Bytes data;
    std::vector<std::string> faces, fonts;
    // The header lists the faces in the order of their data, so a reader finds a face by adding up
    // the sizes before it: after faces of 100 and 80 bytes, the third starts at 180.
    for (const PackedFace& face : packedFaces) {
        const Bytes bytes = cache.fetch(face.recipe);
        faces.push_back("{\"family\":" + inQuotes(face.family) +
                        ",\"bold\":" + (face.weight == Weight::Bold ? "true" : "false") +
                        ",\"size\":" + std::to_string(bytes.size()) + "}");
        data += bytes;
    }
    for (const auto& [name, families] : familiesByFont)
        fonts.push_back(inQuotes(name) + ":[" + joined(families) + "]");
    const std::string header = "{\"faces\":[" + joined(faces) + "],\"fonts\":{" + joined(fonts) + "}}";
    Bytes file;
    // The length covers the header alone, neither these four bytes nor the font data.
    appendBigEndian(file, header.size(), 4);
    return file + header + data;
}

} // namespace vx::pack
