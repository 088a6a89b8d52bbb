/*
 * Collects named colours and text styles from the style files and resolves them for text and quad
 * children. A text style is built from the bottom up: the plain defaults, then the chain of `like`
 * styles, then the style's own keys and at last those of the child. Each layer goes through
 * apply(), so later ones overwrite earlier ones.
 */
#include "layout/Styles.h"

#include <charconv>

namespace vx::pack {

namespace {

std::string oneOf(const Yaml& source, const Scope& scope, const std::string& choices) {
    std::string choice = scope.text(source);
    if (!isAmong(choice, choices))
        source.fail(source.key() + " must be one of: " + choices);
    return choice;
}

// Numbers are spelled as doubles because an int converts equally well to double and bool, which
// makes the Amf constructors ambiguous.
TextStyle plainStyle() {
    TextStyle style;
    style.format.set("font", "VX-Sans")
        .set("size", 18.0)
        .set("color", double{0xFFFFFF})
        .set("bold", false)
        .set("align", "left");
    return style;
}

} // namespace

Styles::Styles(const fs::path& folder) {
    for (const Yaml& file : Yaml::loadAll(folder)) {
        file.allowKeys("colors text");
        for (const Yaml& color : file.membersOf("colors"))
            define(colors, "the colour ", color);
        for (const Yaml& style : file.membersOf("text")) {
            style.allowKeys("like " + std::string(TEXT_KEYS));
            define(texts, "the text style ", style);
        }
    }
}

// Names are unique across all style files, colours and text styles apart; the error cites both
// places.
void Styles::define(Definitions& definitions, const std::string& subject, const Yaml& definition) {
    const auto [first, isNew] = definitions.emplace(definition.key(), definition);
    if (!isNew)
        throw SourceError::duplicate(subject + inQuotes(definition.key()), definition.place(), first->second.place());
}

std::uint32_t Styles::color(const Yaml& source, const Scope& scope) const {
    const std::string name = scope.text(source);
    const auto found = colors.find(name);
    // A name that is not defined is itself taken as the colour. A defined one must hold the digits
    // directly, as its text is not looked up again.
    const std::string& hex = found == colors.end() ? name : found->second.text();
    std::uint32_t rgb = 0;
    const char* end = hex.data() + hex.size();
    // The length is checked first, so the first character can be read. Comparing the end pointer
    // refuses a partly read number: "#12G456" stops at the G.
    if (hex.size() != 7 || hex[0] != '#' || std::from_chars(hex.data() + 1, end, rgb, 16).ptr != end)
        source.fail(inQuotes(hex) + " is neither a named colour nor \"#RRGGBB\"");
    return rgb;
}

TextStyle Styles::styleOf(const Yaml& child, const Scope& scope) const {
    TextStyle style = named(child.at("text"), scope, 0);
    apply(style, child, scope);
    return style;
}

TextStyle Styles::named(const Yaml& name, const Scope& scope, std::size_t depth) const {
    const auto found = texts.find(scope.text(name));
    if (found == texts.end())
        name.fail("no text style " + inQuotes(scope.text(name)));
    // A chain without repeats visits each style once at most, so a depth beyond their number
    // proves a circle.
    if (depth > texts.size())
        name.fail("text styles are like one another in a circle");
    const Yaml* base = found->second.find("like");
    // Styles are resolved in an empty scope and so do not depend on the child that names them.
    TextStyle style = base ? named(*base, {}, depth + 1) : plainStyle();
    apply(style, found->second, {});
    return style;
}

void Styles::apply(TextStyle& style, const Yaml& keys, const Scope& scope) const {
    // Keys that match no branch are passed over, which lets a child hand in its whole entry,
    // placement included. Its `size` is the font size; the box comes from `at` or `center`.
    for (const Yaml& value : keys.members()) {
        const std::string& key = value.key();
        if (key == "multiline")
            style.multiline = scope.holds(value);
        else if (key == "color")
            style.format.set(key, static_cast<double>(color(value, scope)));
        else if (key == "font")
            style.format.set(key, scope.text(value));
        else if (key == "align")
            style.format.set(key, oneOf(value, scope, "left center right"));
        else if (key == "valign")
            style.format.set(key, oneOf(value, scope, "top center bottom"));
        else if (isAmong(key, "size letterSpacing lineHeight"))
            style.format.set(key, scope.number(value));
        else if (isAmong(key, "bold shadow keepFont"))
            style.format.set(key, scope.holds(value));
    }
}

} // namespace vx::pack
