/*
 * Shapes a text at one fixed pixel size with QTextLayout and answers in ems. The constructor
 * limits the text and settles its pitch, spacing and span styles. breakLines() has to run before
 * there are lines to measure, to take glyph runs from or to cut, and it may run again with another
 * width. The styled text and the one given to Qt keep the same character positions, so spans and
 * cuts fit both.
 */
#include "engine/display/TextShaper.h"

#include "engine/display/Fonts.h"

#include <QFontMetricsF>

namespace vx {

namespace {

constexpr double USUAL_PITCH = 1.3;
constexpr double TALL_SCRIPT_PITCH = 1.5;
constexpr QChar ELLIPSIS(0x2026);
/// No label shows more, and Qt's fixed-point measures overflow on a line that is much longer.
constexpr qsizetype MAXIMUM_LENGTH = 20'000;
// In glyph pixels. Qt's 32-bit measures with 6 fraction bits end near 33.5 million, while 20,000
// letters one em wide take 960,000.
constexpr double UNLIMITED_WIDTH = 8'000'000;

bool hasTallScript(const QString& text) {
    return std::ranges::any_of(
        text, [](QChar each) { return each.script() == QChar::Script_Thai || each.script() == QChar::Script_Khmer; });
}

// Digits, spaces and signs do not matter, but one capital is needed: "LEVEL 5" passes, "Level 5"
// and "123" do not.
bool isLatinCapitals(const QString& text) {
    const auto isCapital = [](QChar each) { return each.isUpper() && each.script() == QChar::Script_Latin; };
    return std::ranges::any_of(text, isCapital) &&
           std::ranges::all_of(text, [&](QChar each) { return !each.isLetter() || isCapital(each); });
}

// Cut at 10, a span from 8 with length 5 keeps 2 characters, and a span that starts at 10 is
// dropped.
StyledText truncated(StyledText styled, qsizetype length) {
    styled.text.truncate(length);
    const int end = static_cast<int>(styled.text.size());
    std::erase_if(styled.spans, [&](const StyledText::Span& span) { return span.start >= end; });
    for (StyledText::Span& span : styled.spans)
        span.length = std::min(span.length, end - span.start);
    return styled;
}

/// Turns every kind of line end into the one that Qt breaks at, without moving any character.
QString withLineSeparators(QString text) {
    const QChar zeroWidthSpace(0x200B);
    // Two characters replace two, since a shorter text would shift all later spans and cut
    // positions.
    text.replace("\r\n", zeroWidthSpace + QString('\n'));
    return text.replace('\r', QChar::LineSeparator).replace('\n', QChar::LineSeparator).replace('\t', ' ');
}

QTextOption::WrapMode wrapMode(LineBreaks breaks) {
    return breaks == LineBreaks::Anywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap;
}

} // namespace

// The spacing is decided from the truncated text, so `styled` has to stay declared before
// `letterSpacing`.
TextShaper::TextShaper(const StyledText& text, const TextFormat& format)
    : styled(truncated(text, MAXIMUM_LENGTH)),
      pitch(format.lineHeight > 0 ? format.lineHeight : USUAL_PITCH),
      letterSpacing(format.letterSpacing != 0 && isLatinCapitals(styled.text) ? format.letterSpacing : 0) {
    // This is a lower bound even for a pitch that the format sets: 1.2 becomes 1.5, while 1.8
    // stays.
    if (hasTallScript(styled.text))
        pitch = std::max(pitch, TALL_SCRIPT_PITCH);

    QFont font = Fonts::Obj().font(format.font, format.bold);
    font.setPixelSize(static_cast<int>(GLYPH_SIZE));
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing * GLYPH_SIZE);

    QList<QTextLayout::FormatRange> ranges;
    for (const StyledText::Span& span : styled.spans) {
        QTextCharFormat style;
        if (span.bold)
            style.setFontWeight(Fonts::Obj().font(format.font, true).weight());
        if (span.color)
            style.setForeground(toQColor(*span.color));
        ranges.push_back({span.start, span.length, style});
    }

    layout.setText(withLineSeparators(styled.text));
    layout.setFont(font);
    layout.setFormats(ranges);
    // Without this Qt drops most of the layout's data after endLayout(), though the measures and
    // glyph runs are asked for later.
    layout.setCacheEnabled(true);
}

void TextShaper::breakLines(double width, LineBreaks breaks) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    option.setWrapMode(wrapMode(breaks));
    layout.setTextOption(option);

    // An infinite width fails the comparison too and gets the finite limit, so that Qt is never
    // handed infinity.
    const bool limited = breaks != LineBreaks::None && width * GLYPH_SIZE < UNLIMITED_WIDTH;
    layout.beginLayout();
    // The lines get no position and all stay at y = 0; the caller spaces them by linePitch().
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(limited ? width * GLYPH_SIZE : UNLIMITED_WIDTH);
    layout.endLayout();
}

double TextShaper::lineWidth(int line) const {
    // Qt adds spacing after the last letter as well, which would push centred text off the middle.
    // The lower bound keeps an empty line from a negative width.
    return std::max(0.0, layout.lineAt(line).horizontalAdvance() / GLYPH_SIZE - letterSpacing);
}

QSizeF TextShaper::size() const {
    double widest = 0;
    for (int line = 0; line < lineCount(); ++line)
        widest = std::max(widest, lineWidth(line));
    return {widest, heightOf(lineCount())};
}

std::vector<TextShaper::Run> TextShaper::runsOf(int index) const {
    const QTextLine line = layout.lineAt(index);
    const int end = line.textStart() + line.textLength();
    int done = line.textStart();

    std::vector<Run> runs;
    // Hands out the glyphs from `done` up to a position, clipped to the line. In a line from 10 to
    // 20, a coloured span from 12 to 15 gives the pieces 10-12, 12-15 and 15-20. Spans have to be
    // in order, as whatever lies before `done` is skipped.
    const auto takeUpTo = [&](int position, std::optional<Rgb> color) {
        position = std::min(position, end);
        if (position <= done)
            return;
        for (const QGlyphRun& glyphs : line.glyphRuns(done, position - done))
            runs.push_back({glyphs, {0, line.ascent()}, color});
        done = position;
    };
    for (const StyledText::Span& span : styled.spans) {
        takeUpTo(span.start, std::nullopt);
        takeUpTo(span.start + span.length, span.color);
    }
    takeUpTo(end, std::nullopt);
    return runs;
}

StyledText TextShaper::cutAt(int index, double width) const {
    const QTextLine line = layout.lineAt(index);
    // The ellipsis is measured in the base font, so the real one may differ in width.
    const double room = width * GLYPH_SIZE - QFontMetricsF(layout.font()).horizontalAdvance(ELLIPSIS);

    int end = line.textStart();
    while (end < line.textStart() + line.textLength()) {
        // Steps by whole cursor positions, which keeps marks with their letter.
        const int next = layout.nextCursorPosition(end);
        if (line.cursorToX(next) > room)
            break;
        end = next;
    }
    // Drops spaces and line ends, so that the ellipsis follows directly on a letter.
    while (end > line.textStart() && styled.text[end - 1].isSpace())
        --end;

    StyledText result = truncated(styled, end);
    // A span that reaches the cut hands its colour on to the ellipsis, but not its bold weight.
    if (!result.spans.empty() && result.spans.back().start + result.spans.back().length == end)
        result.spans.push_back({end, 1, false, result.spans.back().color});
    result.text += ELLIPSIS;
    return result;
}

} // namespace vx
