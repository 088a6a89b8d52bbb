/*
 * Rewrites an SVG tree for one language and returns it as text. `shown` walks down the tree,
 * leaves out elements for other languages, gathers the inherited text properties and hands each
 * text to `outlined`, which puts a path made by `Lettering` in its place. A text that cannot be
 * drawn this way raises a `SourceError` with its place.
 */
#include "art/Outlines.h"

#include "support/Bytes.h"
#include "support/Value.h"
#include "text/Characters.h"
#include "text/Lettering.h"

#include <algorithm>
#include <array>
#include <optional>

namespace vx::pack {

namespace {

/// What an element passes on to the texts inside it.
constexpr std::array<std::string_view, 6> TEXT_PROPERTIES = {"font-family", "font-size",      "font-style",
                                                             "font-weight", "letter-spacing", "text-anchor"};

using Properties = std::map<std::string, std::string, std::less<>>;

bool isTextProperty(std::string_view name) {
    return std::ranges::find(TEXT_PROPERTIES, name) != TEXT_PROPERTIES.end();
}

/// Whether the element's `systemLanguage`, if it has one, takes in the language.
bool speaks(const Xml& element, const std::string& language) {
    const std::string* tags = element.find("systemLanguage");
    if (!tags)
        return true;
    // A plain language takes in its regional tags, but not the other way round: "pt" accepts the
    // tag "pt-BR", while "pt-BR" does not accept "pt".
    return std::ranges::any_of(
        split(*tags, ", "), [&](const std::string& tag) { return tag == language || tag.starts_with(language + "-"); });
}

double lengthOf(const Properties& properties, std::string_view name, double fallback, const Place& place) {
    const auto found = properties.find(name);
    if (found == properties.end() || found->second == "normal")
        return fallback;
    // "12px" is read as 12, because a pixel is one user unit in SVG. Any other unit stays in the
    // text for `Value` to judge.
    std::string text = trimmed(found->second);
    if (text.ends_with("px"))
        text.resize(text.size() - 2);
    if (const auto number = Value(text).number())
        return *number;
    throw SourceError(place, std::string(name) + " must be a number of user units");
}

/// The property's keyword; empty when it has none.
std::string keywordOf(const Properties& properties, std::string_view name, std::string_view allowed,
                      const Place& place) {
    const auto found = properties.find(name);
    if (found == properties.end())
        return {};
    if (!isAmong(found->second, allowed))
        throw SourceError(place, std::string(name) + " must be one of: " + std::string(allowed));
    return found->second;
}

TextStyle styleOf(const Properties& properties, const Place& place) {
    TextStyle style;
    if (const auto found = properties.find("font-family"); found != properties.end()) {
        for (const std::string& family : split(found->second, ",")) {
            std::string name = trimmed(family);
            // The size test keeps a lone quote mark away from the subtraction, which would wrap
            // below zero. The list "'My Font', Inter" gives My Font and Inter.
            if (name.size() >= 2 && (name.front() == '\'' || name.front() == '"'))
                name = name.substr(1, name.size() - 2);
            style.families.push_back(name);
        }
    }
    const std::string weight =
        keywordOf(properties, "font-weight", "normal bold 100 200 300 400 500 600 700 800 900", place);
    // `keywordOf` lets through only the listed words, so what reaches `std::stoi` is a number from
    // 100 to 900.
    style.weight = weight == "bold" ? 700 : weight.empty() || weight == "normal" ? 400 : std::stoi(weight);
    style.italic = isAmong(keywordOf(properties, "font-style", "normal italic oblique", place), "italic oblique");
    style.size = lengthOf(properties, "font-size", style.size, place);
    style.letterSpacing = lengthOf(properties, "letter-spacing", 0, place);
    return style;
}

/// The words as SVG lays out a text without `xml:space`: no line breaks, tabs as blanks, and blanks neither at the ends
/// nor two in a row.
std::string collapsedBlanks(const std::string& text) {
    std::string words;
    for (const char letter : text) {
        // A line break alone leaves no blank, so words parted only by one run together; a break
        // followed by indentation still gives a single blank.
        if (letter == '\n' || letter == '\r')
            continue;
        if (letter != ' ' && letter != '\t')
            words += letter;
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
    }
    if (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

/// A path of the same look in place of a text.
Xml outlined(const Xml& text, const Properties& properties, const std::string& language) {
    // A child element such as `tspan`, or a `style` attribute, could change the look in ways that
    // the path would miss, so both are refused rather than ignored.
    if (text.children.size() > 1 || (text.children.size() == 1 && !text.children.front().name.empty()) ||
        text.find("style"))
        throw SourceError(text.place, "only a text of plain words, styled by attributes, can be drawn as outlines");
    Xml path{.name = "path", .place = text.place};
    // Position and text properties are worked into the outline itself. The rest, such as a fill or
    // a transform, passes to the path.
    for (const auto& [name, value] : text.attributes)
        if (!isTextProperty(name) && name != "x" && name != "y")
            path.attributes[name] = value;

    const std::string words = text.children.empty() ? "" : collapsedBlanks(text.children.front().text);
    const Lettering lettering(decodeUtf8(words, text.place), styleOf(properties, text.place), language, text.place);
    Properties position;
    for (const char* name : {"x", "y"})
        if (const std::string* value = text.find(name))
            position.emplace(name, *value);
    const std::string anchor = keywordOf(properties, "text-anchor", "start middle end", text.place);
    // The share of the text's advance that lies before x: a text 80 wide at x 100 begins at 60 for
    // "middle" and at 20 for "end".
    const double share = anchor == "middle" ? 0.5 : anchor == "end" ? 1 : 0;
    path.attributes["d"] = lettering.path(lengthOf(position, "x", 0, text.place) - share * lettering.advance(),
                                          lengthOf(position, "y", 0, text.place));
    return path;
}

// `properties` comes by value, so what an element sets reaches its descendants but not its
// siblings. An empty result means that the element does not show, and the parent leaves it out.
std::optional<Xml> shown(const Xml& element, Properties properties, const std::string& language) {
    if (element.name.empty())
        return element;
    if (!speaks(element, language))
        return std::nullopt;
    for (const std::string_view name : TEXT_PROPERTIES)
        if (const std::string* value = element.find(name))
            properties.insert_or_assign(std::string(name), *value);
    if (element.name == "text")
        return outlined(element, properties, language);

    Xml copy{.name = element.name, .attributes = element.attributes, .place = element.place};
    copy.attributes.erase("systemLanguage");
    for (const Xml& child : element.children) {
        if (auto kept = shown(child, properties, language)) {
            copy.children.push_back(std::move(*kept));
            // A switch shows only the first child that is kept; children for other languages gave
            // nothing and did not end the loop.
            if (element.name == "switch")
                break;
        }
    }
    return copy;
}

} // namespace

std::string outlineWords(const Xml& document, const std::string& language) {
    Xml root = shown(document, {}, language).value_or(Xml{.name = "svg"});
    // The parser keeps namespace declarations apart from the attributes, so the tree has lost this
    // one, and without it the text would not count as SVG.
    root.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    return writeXml(root);
}

} // namespace vx::pack
