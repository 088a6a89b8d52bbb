#pragma once

#include "engine/display/Markup.h"
#include "engine/display/TextFormat.h"

#include <QGlyphRun>
#include <QTextLayout>

namespace vx {

/// Where a line may end, apart from the text's own line breaks.
enum class LineBreaks { None, BetweenWords, Anywhere };

/// Shapes a text once and breaks it into lines as often as it is asked to. All its measures are in ems, so they hold
/// for every font size.
class TextShaper {
public:
    /// The pixel size of the fonts in the glyph runs.
    static constexpr double GLYPH_SIZE = 48;
    /// The height of a single line, and how far down its baseline lies. They are the same for every face, so that
    /// texts in different scripts line up, and they put capitals and ideographs in the middle.
    static constexpr double LINE_BOX = 1.2;
    static constexpr double BASELINE = 0.965;

    /// Glyphs of one face and colour. `origin` is the start of their line's baseline, in the run's own pixels.
    struct Run {
        QGlyphRun glyphs;
        QPointF origin;
        std::optional<Rgb> color;
    };

    TextShaper(const StyledText& text, const TextFormat& format);

    void breakLines(double width, LineBreaks breaks);

    int lineCount() const { return layout.lineCount(); }
    /// From one baseline to the next.
    double linePitch() const { return pitch; }
    double lineWidth(int line) const;
    double heightOf(int lines) const { return LINE_BOX + (lines - 1) * pitch; }
    QSizeF size() const;
    std::vector<Run> runsOf(int line) const;

    /// The text up to a width into a line, and an ellipsis. No letter is parted from its marks.
    StyledText cutAt(int line, double width) const;

private:
    StyledText styled;
    QTextLayout layout;
    double pitch;
    double letterSpacing;
};

} // namespace vx
