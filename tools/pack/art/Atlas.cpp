/*
 * Packs the pictures of an atlas into one sheet and writes the XML that tells where each lies. The
 * bitmaps are sorted, arranged at a series of widths, and pasted at the cheapest arrangement
 * found; a large sheet also gets a halved copy. All of this happens inside a cache recipe, so a
 * hit skips even the loading of the bitmaps. The sort order and the rules for ties are fixed,
 * which makes equal inputs give an equal layout.
 */
#include "art/Atlas.h"

#include "art/Bitmap.h"
#include "art/Xml.h"

#include <algorithm>
#include <tuple>

namespace vx::pack {

namespace {

// Edge pixels are repeated this far around a picture, so that smooth scaling at its border does
// not mix in a neighbour.
constexpr int BLEED = 2;
// An atlas without pictures still gets a sheet of this size rather than an empty image.
constexpr int SMALLEST_SIDE = 4;
constexpr int WIDTH_STEP = 128;
/// Every GPU takes textures of the first size, and all but the oldest phones take the second.
constexpr int PREFERRED_SIDE = 4096;
constexpr int LARGEST_SIDE = 8192;

struct Entry {
    std::string name;
    Bitmap bitmap;
};

struct Arrangement {
    int width = SMALLEST_SIDE;
    int height = SMALLEST_SIDE;
    // In the order of the entries: cells[i] belongs to entries[i].
    std::vector<PixelRect> cells;

    /// Lower is better.
    auto cost() const {
        const int side = std::max(width, height);
        // Compared from left to right, so a size limit outweighs any saving in area: 4096 by 4000
        // beats 8192 by 1900, although the latter covers less. The area has 64 bits because the
        // height is not limited here.
        return std::tuple(side > LARGEST_SIDE, side > PREFERRED_SIDE, std::int64_t{width} * height, side);
    }
};

/// Drops each entry, in order, at the highest free place of the outline that those before it have left.
Arrangement arrange(const std::vector<Entry>& entries, int width) {
    Arrangement result;
    // Maps the x at which a step begins to the first free y below it; a step reaches to the next
    // key. At the start one step at height 0 covers everything.
    std::map<int, int> outline{{0, 0}};
    for (const Entry& entry : entries) {
        // Cells of whole stage pixels keep every texture on whole pixels of the picture halved for a screen of one
        // pixel to the stage pixel.
        const auto whole = [](int pixels) { return (pixels + Bitmap::SCALE - 1) / Bitmap::SCALE * Bitmap::SCALE; };
        // The bleed is added on both sides before rounding. A y of -1 means that no place has been
        // found yet.
        PixelRect cell{0, -1, whole(entry.bitmap.width() + 2 * BLEED), whole(entry.bitmap.height() + 2 * BLEED)};
        for (auto step = outline.begin(); step != outline.end(); ++step) {
            // The step at x = 0 is exempt, so an entry wider than the sheet still gets a place.
            // The result then grows beyond the width asked for, and its cost reflects that.
            if (step->first > 0 && step->first + cell.width > width)
                break;
            int y = 0;
            // The cell rests on the deepest of the steps it spans.
            for (auto below = step; below != outline.end() && below->first < step->first + cell.width; ++below)
                y = std::max(y, below->second);
            // At equal heights the leftmost place is kept.
            if (cell.y < 0 || y < cell.y) {
                cell.x = step->first;
                cell.y = y;
            }
        }
        const int right = cell.x + cell.width;
        // Read before the erase, since the step that continues to the right of the cell may be
        // among those removed. A cell 10 wide and 8 high on the empty outline {0: 0} leaves {0: 8,
        // 10: 0}; one of 6 by 5 then fits at x = 10 in a width of 16 and leaves {0: 8, 10: 5, 16:
        // 0}.
        const int levelAfter = std::prev(outline.upper_bound(right))->second;
        outline.erase(outline.lower_bound(cell.x), outline.upper_bound(right));
        outline.insert({{cell.x, cell.y + cell.height}, {right, levelAfter}});
        result.width = std::max(result.width, right);
        result.height = std::max(result.height, cell.y + cell.height);
        result.cells.push_back(cell);
    }
    return result;
}

// Tries the widths 128, 256 and so on up to 8192. At equal cost the narrowest wins, because a
// later one must be strictly better.
Arrangement bestArrangement(const std::vector<Entry>& entries) {
    Arrangement best = arrange(entries, WIDTH_STEP);
    for (int width = 2 * WIDTH_STEP; width <= LARGEST_SIDE; width += WIDTH_STEP)
        if (Arrangement candidate = arrange(entries, width); candidate.cost() < best.cost())
            best = std::move(candidate);
    return best;
}

std::string describe(const Entry& entry, int x, int y) {
    const auto attribute = [](const std::string& name, int value) {
        return " " + name + "=\"" + std::to_string(value) + "\"";
    };
    const Bitmap& bitmap = entry.bitmap;
    std::string line = "  <SubTexture name=\"" + escapeXml(entry.name) + "\"" + attribute("x", x) + attribute("y", y) +
                       attribute("width", bitmap.width()) + attribute("height", bitmap.height());
    // For a trimmed picture the frame gives the full size and where it begins relative to the
    // stored part, so frameX and frameY are zero or negative.
    if (bitmap.isTrimmed())
        line += attribute("frameX", bitmap.frame().x) + attribute("frameY", bitmap.frame().y) +
                attribute("frameWidth", bitmap.frame().width) + attribute("frameHeight", bitmap.frame().height);
    return line + "/>\n";
}

AtlasFiles assemble(const std::string& name, const Place& declared, std::vector<Entry> entries) {
    // Tallest first, which keeps the outline even. Names break ties, and as they are unique the
    // order is complete.
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(-entry.bitmap.height(), entry.name); });
    const Arrangement arrangement = bestArrangement(entries);
    // A sheet within the limit costs less than one beyond it, so none of the widths tried has
    // worked.
    if (std::max(arrangement.width, arrangement.height) > LARGEST_SIDE)
        throw SourceError(declared, "the pictures of the atlas " + inQuotes(name) + " do not fit into a square of " +
                                        std::to_string(LARGEST_SIDE) + " pixels");
    Bitmap sheet(arrangement.width, arrangement.height);
    // Keyed by name, so the description is sorted by name and not by height.
    std::map<std::string, std::string> lines;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int x = arrangement.cells[i].x + BLEED;
        const int y = arrangement.cells[i].y + BLEED;
        sheet.paste(entries[i].bitmap, x, y, BLEED);
        lines[entries[i].name] = describe(entries[i], x, y);
    }
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" + escapeXml(name) + ".png\"";
    Bytes halved;
    if (sheet.isLarge()) {
        xml += " halvedImagePath=\"" + escapeXml(halvedPictureFile(name)) + "\"";
        halved = sheet.halved().png();
    }
    xml += ">\n";
    for (const auto& line : lines)
        xml += line.second;
    return {xml + "</TextureAtlas>\n", sheet.png(), halved};
}

} // namespace

std::string halvedPictureFile(const std::string& name) {
    return name + ".halved.png";
}

AtlasFiles buildAtlas(const std::string& name, const Place& declared,
                      const std::map<std::string, const Recipe*>& pictures, Cache& cache) {
    // The inputs name each picture by the key of its recipe, not by its pixels. Constants such as
    // BLEED are not among them, so the first string is what has to tell results of different
    // packing rules apart.
    std::vector<std::string> inputs{"atlas 6", name};
    for (const auto& [picture, recipe] : pictures)
        inputs.insert(inputs.end(), {picture, recipe->key});

    // The files share one cache entry: the description, a zero byte, which XML never holds, the length of the picture,
    // the picture and its halved copy.
    const Bytes all = cache.fetch(Recipe(inputs, [&] {
        std::vector<Entry> entries;
        for (const auto& [picture, recipe] : pictures)
            entries.push_back({picture, Bitmap::deserialize(cache.fetch(*recipe))});
        const AtlasFiles files = assemble(name, declared, std::move(entries));
        Bytes entry = files.xml + '\0';
        appendBigEndian(entry, files.png.size(), 4);
        return entry + files.png + files.halvedPng;
    }));
    // With 300 bytes of XML the zero byte is at 300, the length at 301 to 304 and the picture
    // starts at 305. What follows the picture is the halved copy, which may be empty.
    const std::size_t boundary = all.find('\0');
    const std::size_t pictureLength = readBigEndian32(all, boundary + 1);
    const std::size_t pictureStart = boundary + 1 + 4;
    return {all.substr(0, boundary), all.substr(pictureStart, pictureLength), all.substr(pictureStart + pictureLength)};
}

} // namespace vx::pack
