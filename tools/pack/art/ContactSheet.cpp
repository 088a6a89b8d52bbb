/*
 * Picks pictures by shell pattern and draws them as captioned thumbnails on one PNG. One loop lays
 * out the cells and queues a job for each; the jobs render the thumbnails, and the results are
 * joined in picture order into an SVG that is rendered once more.
 */
#include "art/ContactSheet.h"

#include "art/Bitmap.h"
#include "art/SvgComposer.h"
#include "support/Jobs.h"

#include <fnmatch.h>

#include <cmath>

namespace vx::pack {

namespace {

constexpr double SHEET_WIDTH = 1000;
constexpr double TALLEST_SHEET = 8000;
constexpr double LARGEST_THUMBNAIL = 310;
constexpr double GAP = 12;
constexpr double CAPTION_HEIGHT = 14;
constexpr double CAPTION_LETTER_WIDTH = 5.2;

/// Each picture is rendered alone: on the sheet, every translucent group in it would cost a layer of the sheet's size.
std::string cell(const ArtLibrary& art, const Picture& picture, double x, double y, double width, double height) {
    const Bytes png = Bitmap::render(composeSvg(art, picture), width, height).png();
    return "<g transform='translate(" + formatNumber(x) + " " + formatNumber(y) + ")'>" +
           "<text y='9' font-family='Inter' font-size='9' fill='#F8F3E6'>" + escapeXml(picture.name()) + "</text>" +
           "<image y='" + formatNumber(CAPTION_HEIGHT) + "' width='" + formatNumber(width) + "' height='" +
           formatNumber(height) + "' href='" + dataAddress("image/png", png) + "'/></g>";
}

} // namespace

std::vector<const Picture*> matchPictures(const ArtLibrary& art, const std::vector<std::string>& patterns) {
    std::vector<const Picture*> matches;
    for (const std::string& pattern : patterns.empty() ? std::vector<std::string>{"*"} : patterns) {
        const std::size_t before = matches.size();
        for (const auto& [name, picture] : art.pictures())
            if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
                matches.push_back(&picture);
        // Each pattern is checked by itself, so a mistyped one is reported even when others match.
        // A picture that two patterns match is listed twice.
        if (matches.size() == before)
            throw std::runtime_error("no picture matches " + inQuotes(pattern));
    }
    return matches;
}

Bytes renderContactSheet(const ArtLibrary& art, const std::vector<const Picture*>& pictures) {
    const double largest = pictures.size() == 1 ? SHEET_WIDTH - 2 * GAP : LARGEST_THUMBNAIL;
    std::vector<std::string> cells(pictures.size());
    Jobs jobs;
    double x = GAP, y = GAP, bottom = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = *pictures[i];
        // Thumbnails shrink but never grow: among several pictures, one of 620 by 400 gets a scale
        // of 0.5 and becomes 310 by 200, while 100 by 50 keeps its size.
        const double scale = std::min(1.0, largest / std::max(picture.width, picture.height));
        const double width = std::ceil(picture.width * scale), height = std::ceil(picture.height * scale);
        const double room =
            std::max(width, std::ceil(CAPTION_LETTER_WIDTH * static_cast<double>(picture.name().size())));
        // The first cell of a row stays there however wide it is. After three cells 310 wide at
        // 12, 334 and 656, a fourth would start at 978 and so moves to the next row.
        if (x > GAP && x + room + GAP > SHEET_WIDTH) {
            x = GAP;
            y = bottom;
        }
        // The job may run after the loop has moved on, so it copies its index, position and size.
        // Each job fills only its own element of `cells`.
        jobs.add([&, i, x, y, width, height] { cells[i] = cell(art, *pictures[i], x, y, width, height); });
        x += room + GAP;
        bottom = std::max(bottom, y + CAPTION_HEIGHT + height + GAP);
    }
    if (bottom > TALLEST_SHEET)
        throw std::runtime_error("too many pictures for one sheet");
    jobs.run();

    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + formatNumber(SHEET_WIDTH) + " " +
                      formatNumber(bottom) + "'><rect width='100%' height='100%' fill='#0A4235'/>";
    for (const std::string& drawn : cells)
        svg += drawn;
    return Bitmap::render(svg + "</svg>", SHEET_WIDTH, bottom).png();
}

} // namespace vx::pack
