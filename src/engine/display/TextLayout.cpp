#include "engine/display/TextLayout.h"

#include "engine/display/TextShaper.h"

#include <QPainter>
#include <QRawFont>

#include <cmath>

namespace vx {

namespace {

constexpr double SMALLEST_SIZE = 1;
constexpr double LARGEST_SIZE = 1000;
/// Lets a text fit a box that was made from its own measured size.
constexpr double SLACK = 0.01;

// In ems.
constexpr double UNDERLINE_DROP = 0.12;
constexpr double UNDERLINE_THICKNESS = 0.06;
/// Between the underline and marks that reach below the usual descent, such as Khmer subscripts.
constexpr double UNDERLINE_CLEARANCE = 0.04;
constexpr double SIDE_OVERHANG = 0.25;
constexpr double MARK_OVERHANG = 0.5;
constexpr double SHADOW_DISTANCE = 0.06;
constexpr double CUT_STEP = 0.5;

constexpr int CUT_ATTEMPTS = 6;
constexpr int DARK_GRAY = 80;

/// The lowest point that the glyphs' ink reaches; a glyph run's own bounding rectangle is the line's, not the ink's.
double inkBottom(const QGlyphRun& glyphs) {
    const QRawFont font = glyphs.rawFont();
    const QList<quint32> indexes = glyphs.glyphIndexes();
    const QList<QPointF> positions = glyphs.positions();
    double bottom = 0;
    for (int glyph = 0; glyph < std::min(indexes.size(), positions.size()); ++glyph)
        bottom = std::max(bottom, positions[glyph].y() + font.boundingRect(indexes[glyph]).bottom());
    return bottom;
}

double usableSize(double size) {
    return size > SMALLEST_SIZE ? std::min(size, LARGEST_SIZE) : SMALLEST_SIZE;
}

/// Finds the largest font size at which a shaped text fits a box, and leaves its lines broken for the last size tried.
class Fitter {
public:
    Fitter(TextShaper& shaper, QSizeF box, LineBreaks breaks) : shaper(shaper), box(box), breaks(breaks) {}

    bool fits(double size) {
        if (breaks != LineBreaks::None || shaper.lineCount() == 0)
            shaper.breakLines((box.width() + SLACK) / size, breaks);
        const QSizeF needed = shaper.size() * size;
        return needed.width() <= box.width() + SLACK && needed.height() <= box.height() + SLACK;
    }

    std::optional<double> largest(double minimum, double maximum) {
        if (fits(maximum))
            return maximum;
        if (!fits(minimum))
            return std::nullopt;

        double best = minimum;
        for (double low = std::floor(minimum) + 1, high = std::ceil(maximum) - 1; low <= high;) {
            const double middle = std::floor((low + high) / 2);
            if (fits(middle)) {
                best = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        fits(best);
        return best;
    }

private:
    TextShaper& shaper;
    QSizeF box;
    LineBreaks breaks;
};

/// A text would rather shrink than have a word broken.
std::optional<double> shrinkToFit(TextShaper& shaper, const TextBox& box, double minimum, double maximum) {
    if (!box.wordWrap)
        return Fitter(shaper, box.size, LineBreaks::None).largest(minimum, maximum);
    if (const auto size = Fitter(shaper, box.size, LineBreaks::BetweenWords).largest(minimum, maximum))
        return size;
    return Fitter(shaper, box.size, LineBreaks::Anywhere).largest(minimum, maximum);
}

/// The line that has to end the text: the first that is too wide, or the last that there is room for.
std::optional<int> lineToCut(const TextShaper& shaper, QSizeF room) {
    for (int line = 0; line < shaper.lineCount(); ++line) {
        const bool hidesNext = line + 1 < shaper.lineCount() && shaper.heightOf(line + 2) > room.height();
        if (hidesNext || shaper.lineWidth(line) > room.width())
            return line;
    }
    return std::nullopt;
}

/// The ellipsis may come from another face than expected, so the result is measured and cut further if need be.
std::unique_ptr<TextShaper> shortened(const TextShaper& whole, int line, const TextFormat& format, double width,
                                      LineBreaks breaks) {
    std::unique_ptr<TextShaper> result;
    for (int attempt = 0; attempt < CUT_ATTEMPTS; ++attempt) {
        result = std::make_unique<TextShaper>(whole.cutAt(line, width - attempt * CUT_STEP), format);
        result->breakLines(width, breaks);
        if (result->lineCount() <= line + 1 && result->size().width() <= width)
            break;
    }
    return result;
}

/// `share` of the spare room goes before the content. Without a limit there is no room to share.
double aligned(double room, double content, double share) {
    return std::isfinite(room) ? (room - content) * share : 0;
}

double shareOf(HAlign align) {
    return align == HAlign::Left ? 0 : align == HAlign::Center ? 0.5 : 1;
}

double shareOf(VAlign align) {
    return align == VAlign::Top ? 0 : align == VAlign::Center ? 0.5 : 1;
}

} // namespace

TextLayout::TextLayout(const StyledText& text, const TextFormat& format, const TextBox& box)
    : color(format.color), fontSize_(usableSize(format.size)) {
    if (text.text.isEmpty()) {
        bounds_.moveTo(aligned(box.size.width(), 0, shareOf(format.hAlign)),
                       aligned(box.size.height(), 0, shareOf(format.vAlign)));
        return;
    }

    const LineBreaks breaks = box.wordWrap ? LineBreaks::Anywhere : LineBreaks::None;
    TextShaper shaper(text, format);
    if (!box.minimumFontSize) {
        shaper.breakLines((box.size.width() + SLACK) / fontSize_, breaks);
        place(shaper, format, box.size);
        return;
    }

    const double minimum = std::min(usableSize(*box.minimumFontSize), fontSize_);
    const std::optional<double> fitted = shrinkToFit(shaper, box, minimum, fontSize_);
    fontSize_ = fitted.value_or(minimum);

    const QSizeF room = (box.size + QSizeF(SLACK, SLACK)) / fontSize_;
    const std::optional<int> line = fitted ? std::nullopt : lineToCut(shaper, room);
    if (!line) {
        place(shaper, format, box.size);
        return;
    }
    elided = true;
    place(*shortened(shaper, *line, format, room.width(), breaks), format, box.size);
}

void TextLayout::place(const TextShaper& shaper, const TextFormat& format, QSizeF box) {
    const QSizeF block = shaper.size() * fontSize_;
    const double share = shareOf(format.hAlign);
    bounds_ = {
        {aligned(box.width(), block.width(), share), aligned(box.height(), block.height(), shareOf(format.vAlign))},
        block};
    lineCount_ = shaper.lineCount();

    for (int line = 0; line < lineCount_; ++line) {
        const double width = shaper.lineWidth(line) * fontSize_;
        const QPointF start =
            bounds_.topLeft() + QPointF(aligned(block.width(), width, share),
                                        (TextShaper::BASELINE + line * shaper.linePitch()) * fontSize_);
        const size_t first = runs.size();
        for (const TextShaper::Run& run : shaper.runsOf(line))
            runs.push_back(
                {run.glyphs, start * TextShaper::GLYPH_SIZE / fontSize_ - run.origin, run.color.value_or(color)});
        if (format.underline) {
            // Below the baseline, and below any mark that reaches deeper.
            double y = start.y() + UNDERLINE_DROP * fontSize_;
            for (size_t index = first; index < runs.size(); ++index) {
                const double bottom = runs[index].offset.y() + inkBottom(runs[index].glyphs);
                y = std::max(y, bottom * fontSize_ / TextShaper::GLYPH_SIZE + UNDERLINE_CLEARANCE * fontSize_);
            }
            underlines.emplace_back(start.x(), y, width, UNDERLINE_THICKNESS * fontSize_);
        }
    }
}

QRectF TextLayout::inkBounds() const {
    if (runs.empty())
        return {};
    const double side = SIDE_OVERHANG * fontSize_ + 1;
    const double marks = MARK_OVERHANG * fontSize_;
    return bounds_.adjusted(-side, -marks, side, marks);
}

void TextLayout::paint(QPainter& painter, const std::optional<TextShadow>& shadow) const {
    if (shadow && qGray(color) > DARK_GRAY) {
        const double distance = std::max(1.0, SHADOW_DISTANCE * fontSize_);
        const QPointF direction(std::cos(shadow->shadowAngle), std::sin(shadow->shadowAngle));
        paintRuns(painter, direction * distance, shadow->shadowColorTransform);
    }
    paintRuns(painter, {}, {});
}

void TextLayout::paintRuns(QPainter& painter, QPointF shift, const ColorTransform& recolor) const {
    painter.save();
    painter.translate(shift);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QRectF& underline : underlines)
        painter.fillRect(underline, recolor.applyTo(color));

    painter.scale(fontSize_ / TextShaper::GLYPH_SIZE, fontSize_ / TextShaper::GLYPH_SIZE);
    for (const Run& run : runs) {
        painter.setPen(recolor.applyTo(run.color));
        painter.drawGlyphRun(run.offset, run.glyphs);
    }
    painter.restore();
}

} // namespace vx
