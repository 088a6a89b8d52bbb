/*
 * Turns a line of text into positioned glyphs and then into SVG path data. The constructor ranks
 * the installed fonts for the style, picks a face for each character, gathers neighbours of one
 * face and a compatible script into runs, and shapes the runs one after another while it adds up
 * the advance and the letter spacing. The path is then drawn from the stored glyphs, whose face
 * numbers index the list of opened faces.
 */
#include "text/Lettering.h"

#include "text/Characters.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <map>
#include <optional>

namespace vx::pack {

namespace {

const FcChar8* fontText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

/// The installed fonts in fontconfig's order for a style, each as far as it adds characters to those before it.
class FontRanking {
public:
    FontRanking(const TextStyle& style, const std::string& language) {
        const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
        for (const std::string& family : style.families)
            FcPatternAddString(pattern.get(), FC_FAMILY, fontText(family));
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(style.weight));
        FcPatternAddInteger(pattern.get(), FC_SLANT, style.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddString(pattern.get(), FC_LANG, fontText(language));
        // Fontconfig expects both substitutions before a sort: first the configured rules, then
        // defaults for whatever the pattern still leaves open.
        FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result = FcResultMatch;
        // FcTrue trims the list, dropping fonts that add no characters to those ranked before
        // them. The set belongs to the caller, hence the deleter on the member.
        fonts.reset(FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
    }

    /// The first font with an outline for the character.
    std::optional<int> find(char32_t character) const {
        // The sort may yield no set at all, which here counts as no font found. Fonts without
        // outlines are passed over, as they could give no path data.
        for (int font = 0; fonts && font < fonts->nfont; ++font) {
            FcCharSet* characters = nullptr;
            FcBool outline = FcFalse;
            if (FcPatternGetCharSet(fonts->fonts[font], FC_CHARSET, 0, &characters) == FcResultMatch &&
                FcPatternGetBool(fonts->fonts[font], FC_OUTLINE, 0, &outline) == FcResultMatch && outline &&
                FcCharSetHasChar(characters, character))
                return font;
        }
        return std::nullopt;
    }

    Face face(int font, const Place& place) const {
        FcChar8* file = nullptr;
        int index = 0;
        // The pattern keeps ownership of the file name, so it is copied and not freed.
        FcPatternGetString(fonts->fonts[font], FC_FILE, 0, &file);
        FcPatternGetInteger(fonts->fonts[font], FC_INDEX, 0, &index);
        const std::string path = reinterpret_cast<const char*>(file);
        // Fontconfig keeps the instance of a variable font in the upper half of the index.
        if (index >> 16)
            throw SourceError(place, "cannot outline an instance of the variable font " + path);
        return Face(path, static_cast<unsigned>(index), place);
    }

private:
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts{nullptr, FcFontSetDestroy};
};

/// Characters in one face and one script, from a place in the line.
struct Run {
    std::size_t face;
    hb_script_t script;
    std::size_t start;
    std::u32string characters;
};

// Characters such as digits, spaces and combining marks belong to no script of their own, so they
// may join a run of any script.
bool isCommon(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
}

} // namespace

Lettering::Lettering(const std::u32string& text, const TextStyle& style, const std::string& language,
                     const Place& place)
    : size(style.size) {
    const FontRanking ranking(style, language);
    // Maps a font's place in the ranking to its index in the opened faces, so that a font is
    // opened once however often the text returns to it.
    std::map<int, std::size_t> faceOfFont;
    std::vector<Run> runs;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t character = text[at];
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
        // A mark or a joiner stays with the letter before it, so that the two are shaped together.
        const bool clings = script == HB_SCRIPT_INHERITED || !needsGlyph(character);
        std::optional<std::size_t> face;
        if (clings && !runs.empty() && faces[runs.back().face].has(character))
            face = runs.back().face;
        else if (const auto font = ranking.find(character)) {
            const auto [entry, added] = faceOfFont.try_emplace(*font, faces.size());
            if (added)
                faces.push_back(ranking.face(*font, place));
            face = entry->second;
        } else if (needsGlyph(character)) {
            throw SourceError(place, "no installed font draws " + describe(character));
        } else {
            // A character that needs no glyph and that no font has is dropped from the text.
            continue;
        }

        Run* last = runs.empty() ? nullptr : &runs.back();
        if (last && last->face == *face && (isCommon(script) || isCommon(last->script) || last->script == script)) {
            last->characters += character;
            // A run that opens with common characters takes the script of the first letter that
            // has one: in "1a" the digit starts the run and the letter makes it Latin.
            if (isCommon(last->script))
                last->script = script;
        } else {
            runs.push_back({*face, script, at, {character}});
        }
    }

    // Letter spacing goes between clusters, as the renderer puts it, and not after the last.
    double spacing = 0;
    std::optional<unsigned> lastCluster;
    for (const Run& run : runs) {
        double runAdvance = 0;
        for (PlacedGlyph placed : faces[run.face].shape(run.characters, language, size)) {
            // Shaping counts clusters from the start of the run. Adding the run's start keeps the
            // clusters of neighbouring runs apart, so that spacing is also put between runs.
            placed.cluster += static_cast<unsigned>(run.start);
            if (lastCluster && *lastCluster != placed.cluster)
                spacing += style.letterSpacing;
            lastCluster = placed.cluster;
            // Positions within a run already include its earlier glyphs, so the run's own advance
            // is added only after the loop. With runs of advance 10 (two clusters of 5) and 5, and
            // a letter spacing of 1, the glyphs start at 0, 6 and 12, and the whole advance is 17.
            placed.x += advance_ + spacing;
            runAdvance += placed.advance;
            glyphs.push_back({run.face, placed});
        }
        advance_ += runAdvance;
    }
    advance_ += spacing;
}

std::string Lettering::path(double x, double y) const {
    std::string data;
    for (const Glyph& glyph : glyphs)
        data += faces[glyph.face].outline(glyph.placed.glyph, size, x + glyph.placed.x, y + glyph.placed.y);
    return data;
}

} // namespace vx::pack
