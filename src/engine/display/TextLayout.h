#pragma once

#include "engine/display/Markup.h"
#include "engine/display/TextFormat.h"

#include <QGlyphRun>
#include <QRectF>

class QPainter;

namespace vx {

class TextShaper;

/// The room that a text has, and what happens when it needs more.
struct TextBox {
    QSizeF size; ///< An infinite side sets no limit, and the text starts at its edge.
    bool wordWrap = false;
    /// With a value the text shrinks to fit, down to this size, and is then cut with an ellipsis. Without, it
    /// overflows.
    std::optional<double> minimumFontSize{};
};

/// A text that is shaped, broken into lines and placed in a box. It is shaped once at one fixed size and scaled from
/// there, which makes trying sizes cheap and gives the same line breaks at every pixel density.
class TextLayout {
public:
    TextLayout(const StyledText& text, const TextFormat& format, const TextBox& box);

    double fontSize() const { return fontSize_; }
    /// The rectangle of the lines.
    QRectF bounds() const { return bounds_; }
    /// The area that painting may touch, with tall marks and the shadow.
    QRectF inkBounds() const;
    int lineCount() const { return lineCount_; }
    bool isElided() const { return elided; }

    void paint(QPainter& painter, const std::optional<TextShadow>& shadow = {}) const;

private:
    /// Glyphs of one face and colour, at the size of shaping.
    struct Run {
        QGlyphRun glyphs;
        QPointF offset; ///< In the pixels of the glyphs.
        Rgb color;
    };

    void place(const TextShaper& shaper, const TextFormat& format, QSizeF box);
    void paintRuns(QPainter& painter, QPointF shift, const ColorTransform& recolor) const;

    std::vector<Run> runs;
    std::vector<QRectF> underlines;
    Rgb color;
    double fontSize_;
    QRectF bounds_;
    int lineCount_ = 0;
    bool elided = false;
};

} // namespace vx
