/*
 * Builds one SVG document that holds everything a picture draws. The picture's piece goes into
 * `defs` first; writing it queues the ids that it refers to, and these are written in turn,
 * perhaps queuing more, until the queue is done. A `use` of the picture then draws it. The steps
 * append to one string, so the order of the calls is the order of the document.
 */
#include "art/SvgComposer.h"

#include <glib.h>

#include <array>
#include <set>

namespace vx::pack {

namespace {

using Attributes = decltype(Xml::attributes);

constexpr std::string_view FLAG_SCHEME = "flag:";

std::string flagAddress(const std::string& country, const Place& place) {
    const auto svg = tryReadFile(fs::path(VX_FLAG_DIR) / (country + ".svg"));
    if (!svg)
        throw SourceError(place, "no flag " + inQuotes(country) + " in " VX_FLAG_DIR);
    return dataAddress("image/svg+xml", *svg);
}

double takeNumber(Attributes& attributes, const std::string& name, double fallback, const Place& place) {
    const auto entry = attributes.extract(name);
    if (!entry)
        return fallback;
    if (const auto number = Value(entry.mapped()).number())
        return *number;
    throw SourceError(place, name + " of a picture must be a plain number");
}

std::string boxText(double x, double y, double width, double height) {
    return formatNumber(x) + " " + formatNumber(y) + " " + formatNumber(width) + " " + formatNumber(height);
}

Attributes boxAttributes(double x, double y, double width, double height) {
    return {{"x", formatNumber(x)},
            {"y", formatNumber(y)},
            {"width", formatNumber(width)},
            {"height", formatNumber(height)}};
}

/// The four edges of the three bands of a nine-slice along one axis.
std::array<double, 4> bandEdges(double start, double length, double before, double after) {
    // Margins too large for the length shrink in proportion. Margins of 20 and 30 on a length of
    // 100 give the edges 0, 20, 70 and 100; on a length of 25 they are halved, which gives 0, 10,
    // 10 and 25, with an empty middle band.
    const double squeeze = before + after > length ? length / (before + after) : 1;
    return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

// Serves a single call of `compose`, since the text, the queue and the written ids are not reset.
class Composer {
public:
    explicit Composer(const ArtLibrary& art) : art(art) {}

    std::string compose(const Picture& picture) {
        // With "none" the drawing fills the size asked for even when the proportions differ a
        // little, as with the rounded-up thumbnails of a contact sheet.
        open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                     {"viewBox", boxText(0, 0, picture.width, picture.height)},
                     {"preserveAspectRatio", "none"},
                     {"font-family", "Inter"}});
        svg += "<defs>";
        writePiece(picture.piece);
        // Goes by index and reads the size anew each time, because `resolve` can append to the
        // vector, which would invalidate iterators.
        for (std::size_t i = 0; i < references.size(); ++i)
            resolve(references[i]);
        svg += "</defs>";
        writeWhole(picture);
        return svg + "</svg>";
    }

private:
    struct Reference {
        std::string id;
        const Place* place;
    };

    /// Takes a copy, since writing a piece adds references.
    void resolve(Reference reference) {
        if (written.contains(reference.id))
            return;
        // The piece found may have another id than the one asked for, which can then belong to an
        // element inside it. So the piece is written whole, and the second look at `written` tells
        // whether the id came with it.
        const Piece* piece = art.findPiece(reference.id);
        if (piece && !written.contains(piece->id))
            writePiece(*piece);
        if (!written.contains(reference.id))
            throw SourceError(*reference.place, "no art has the id " + inQuotes(reference.id));
    }

    void writePiece(const Piece& piece) {
        Attributes attributes = attributesOf(*piece.element, piece.scope);
        attributes["id"] = piece.id;
        writeElement(*piece.element, std::move(attributes), piece.scope);
    }

    void writeChild(const Xml& child, const Scope& outer) {
        if (child.name.empty()) {
            svg += escapeXml(outer.substitute(child.text, child.place));
            return;
        }
        // One element can be written several times or not at all: once for each round in which
        // `scopeInside` yields a scope.
        for (const Scope& round : roundsOf(child, outer))
            if (const auto scope = scopeInside(child, round))
                writeElement(child, attributesOf(child, *scope), *scope);
    }

    void writeElement(const Xml& element, Attributes attributes, const Scope& scope) {
        // Noted before the children are written. This also holds for a `use` that becomes a group
        // below, since `writeUse` leaves the id among the group's attributes.
        if (const auto id = attributes.find("id"); id != attributes.end())
            written.insert(id->second);
        if (element.name == "use" && attributes["href"].starts_with('#'))
            if (const Picture* picture = art.findPicture(attributes["href"].substr(1)))
                return writeUse(*picture, std::move(attributes), element.place);
        open(element.name, attributes);
        for (const Xml& child : element.children)
            writeChild(child, scope);
        svg += "</" + element.name + ">";
    }

    Attributes attributesOf(const Xml& element, const Scope& scope) {
        Attributes attributes;
        for (const auto& [name, source] : element.attributes) {
            if (name.starts_with("data-"))
                continue;
            // Values are filled in before the tests below, so that an id or a country that comes
            // from the scope is recognised too.
            std::string value = scope.substitute(source, element.place);
            if (name == "href" && value.starts_with('#'))
                references.push_back({value.substr(1), &element.place});
            else if (name == "href" && value.starts_with(FLAG_SCHEME))
                value = flagAddress(value.substr(FLAG_SCHEME.size()), element.place);
            else if (name == "href" && !value.starts_with("data:"))
                throw SourceError(element.place, "href must be \"#id\" or \"flag:country\"");
            noteUrls(value, element.place);
            attributes.emplace(name, std::move(value));
        }
        return attributes;
    }

    void noteUrls(const std::string& value, const Place& place) {
        constexpr std::string_view OPENING = "url(#";
        // In "url(#glow)" the id starts at 5 and the bracket stands at 9, which gives the four
        // letters "glow". The search goes on from there, so one value can name several ids.
        for (std::size_t at = value.find(OPENING); at != std::string::npos; at = value.find(OPENING, at)) {
            at += OPENING.size();
            references.push_back({value.substr(at, value.find(')', at) - at), &place});
        }
    }

    void writeUse(const Picture& picture, Attributes attributes, const Place& place) {
        // Position and size are taken out here because they belong to the references inside the
        // group. What is left, such as an opacity, applies to the group as a whole.
        const double x = takeNumber(attributes, "x", 0, place);
        const double y = takeNumber(attributes, "y", 0, place);
        const double width = takeNumber(attributes, "width", picture.width, place);
        const double height = takeNumber(attributes, "height", picture.height, place);
        // `attributesOf` has already queued this reference, so the picture still gets into `defs`.
        attributes.erase("href");
        open("g", attributes);
        // At its own size the bands would land where they already are, so one plain reference is
        // enough.
        if (picture.slice && (width != picture.width || height != picture.height))
            writeSlices(picture, bandEdges(x, width, picture.slice->left, picture.slice->right),
                        bandEdges(y, height, picture.slice->top, picture.slice->bottom));
        else
            writeReference(picture, boxAttributes(x, y, width, height));
        svg += "</g>";
    }

    void writeSlices(const Picture& picture, const std::array<double, 4>& xs, const std::array<double, 4>& ys) {
        const auto us = bandEdges(0, picture.width, picture.slice->left, picture.slice->right);
        const auto vs = bandEdges(0, picture.height, picture.slice->top, picture.slice->bottom);
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                // A margin of zero or a squeezed middle leaves a band without extent, which has
                // nothing to show.
                if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row])
                    continue;
                auto cell = boxAttributes(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
                // The inner `svg` draws the whole picture but shows only this band, stretched to
                // the cell. With margins of 20 and 30, a picture 100 wide drawn 200 wide has its
                // middle from 20 to 70 stretched over 20 to 170, while the outer bands keep their
                // widths.
                cell["viewBox"] = boxText(us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]);
                cell["preserveAspectRatio"] = "none";
                open("svg", cell);
                writeWhole(picture);
                svg += "</svg>";
            }
        }
    }

    void writeWhole(const Picture& picture) {
        writeReference(picture, boxAttributes(0, 0, picture.width, picture.height));
    }

    void writeReference(const Picture& picture, Attributes box) {
        box["href"] = "#" + picture.name();
        open("use", box);
        svg += "</use>";
    }

    void open(const std::string& element, const Attributes& attributes) { svg += startTag(element, attributes); }

    const ArtLibrary& art;
    std::string svg;
    // Works as a queue that only grows; an id may be in it more than once, and `resolve` skips
    // those already written.
    std::vector<Reference> references;
    std::set<std::string> written;
};

} // namespace

std::string dataAddress(const std::string& mediaType, const Bytes& bytes) {
    // GLib allocates the text, so it has to be released with `g_free`, also when joining the
    // strings throws.
    const std::unique_ptr<gchar, decltype(&g_free)> encoded(
        g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
    return "data:" + mediaType + ";base64," + encoded.get();
}

std::string composeSvg(const ArtLibrary& art, const Picture& picture) {
    return Composer(art).compose(picture);
}

} // namespace vx::pack
