/*
 * Turns markup into plain text plus spans of bold and colour. parseMarkup walks the tokens from
 * left to right and feeds text, decoded entities and tags to one StyledTextBuilder. The builder
 * keeps the open style as a bold depth and a stack of colours, and append records the style of
 * that moment.
 */
#include "engine/display/Markup.h"

#include <QRegularExpression>

namespace vx {

namespace {

/// The character of an entity's name, or nothing for an unknown one.
std::optional<QString> decodeEntity(const QString& name) {
    static const QHash<QString, QString> named{{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", QChar(QChar::Nbsp)}};
    if (!name.startsWith('#'))
        return named.contains(name) ? std::optional(named.value(name)) : std::nullopt;

    const char32_t code =
        name.startsWith("#x", Qt::CaseInsensitive) ? name.mid(2).toUInt(nullptr, 16) : name.mid(1).toUInt(nullptr, 10);
    // toUInt gives 0 for digits it cannot read, so "#12ab" is refused here along with a real zero.
    if (code == 0 || code > QChar::LastValidCodePoint || QChar::isSurrogate(code))
        return std::nullopt;
    return QString::fromUcs4(&code, 1);
}

std::optional<Rgb> colorAttribute(const QString& attributes) {
    static const QRegularExpression pattern(R"(\bcolor\s*=\s*['"]?#([0-9a-f]{6}))",
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(attributes);
    return match.hasMatch() ? std::optional(match.captured(1).toUInt(nullptr, 16)) : std::nullopt;
}

/// Collects text under the style that the tags so far have left open.
class StyledTextBuilder {
public:
    void append(const QString& text) {
        // The start is the text's length before the new piece, so the span must be made before the
        // text grows.
        const StyledText::Span span{static_cast<int>(result.text.size()), static_cast<int>(text.size()), boldDepth > 0,
                                    color()};
        result.text += text;
        if (span.length == 0 || (!span.bold && !span.color))
            return;

        // One span for a whole stretch keeps its letters shaped together.
        auto* last = result.spans.empty() ? nullptr : &result.spans.back();
        // A bold x, an entity and a y arrive as three appends and still give one span of length 3.
        if (last && last->start + last->length == span.start && last->bold == span.bold && last->color == span.color)
            last->length += span.length;
        else
            result.spans.push_back(span);
    }

    void open(const QString& tag, const QString& attributes) {
        if (tag == u"br") {
            append("\n");
        } else if (tag == u"b") {
            ++boldDepth;
        } else if (tag == u"font") {
            const std::optional<Rgb> own = colorAttribute(attributes);
            // A font tag without a readable colour repeats the current one, so its closing tag has
            // an entry of its own to pop.
            colors.push_back(own ? own : color());
        }
    }

    void close(const QString& tag) {
        // A closing tag with nothing open is ignored, so the depth stays at zero or above and an
        // empty stack is not popped.
        if (tag == u"b" && boldDepth > 0)
            --boldDepth;
        else if (tag == u"font" && !colors.empty())
            colors.pop_back();
    }

    StyledText finish() {
        if (result.text.endsWith('\n'))
            result.text.chop(1);
        return std::move(result);
    }

private:
    std::optional<Rgb> color() const { return colors.empty() ? std::nullopt : colors.back(); }

    StyledText result;
    std::vector<std::optional<Rgb>> colors;
    int boldDepth = 0;
};

} // namespace

StyledText parseMarkup(const QString& markup) {
    // A tag needs a letter right after its "<" or "</", so "a < b" stays text. Attributes stop at
    // the next "<", so an unclosed tag does not swallow the one after it.
    static const QRegularExpression token(
        R"(<(?<closing>/?)(?<tag>[a-zA-Z]++)(?<attributes>[^<>]*+)>|&(?<entity>#?[0-9a-zA-Z]{1,8});)");

    StyledTextBuilder builder;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(markup)) {
        builder.append(markup.mid(done, match.capturedStart() - done));
        done = match.capturedEnd();

        const QString tag = match.captured("tag").toLower();
        // Only a tag fills this group, so empty means an entity; an unknown one is put back as it
        // was written.
        if (tag.isEmpty())
            builder.append(decodeEntity(match.captured("entity")).value_or(match.captured()));
        else if (match.captured("closing").isEmpty())
            builder.open(tag, match.captured("attributes"));
        else
            builder.close(tag);
    }
    builder.append(markup.mid(done));
    return builder.finish();
}

} // namespace vx
