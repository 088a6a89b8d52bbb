#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/TextLayout.h"

namespace vx {

/// The sides on which a text field's box follows its text.
enum class AutoSize { None, Horizontal, Vertical, Both };

/// Shows a text in a box. Setting its width or height resizes the box and does not scale the letters. The text is
/// laid out only when it is measured or drawn, so setters cost nothing.
class TextField : public DisplayObject {
public:
    static constexpr double DEFAULT_MINIMUM_FONT_SIZE = 10;

    explicit TextField(double width = 0, double height = 0, QString text = {}, TextFormat format = {});

    /// The text as it was given, with its markup if it has any.
    const QString& text() const { return text_; }
    /// Shows a text as it stands, also in a field that showed markup before.
    void setText(const QString& text);
    /// Shows markup (see `parseMarkup`). Pass every value in it through `escapeMarkup`.
    void setHtmlText(const QString& markup);
    bool isHtmlText() const { return isHtmlText_; }
    /// The text without markup.
    QString plainText() const { return styledText().text; }

    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format) { update(format_, format); }
    void setFont(const QString& name) { update(format_.font, name); }
    void setFontSize(double size) { update(format_.size, size); }
    void setColor(Rgb color) { update(format_.color, color); }
    void setBold(bool bold) { update(format_.bold, bold); }
    void setUnderline(bool underline) { update(format_.underline, underline); }
    void setHAlign(HAlign align) { update(format_.hAlign, align); }
    void setVAlign(VAlign align) { update(format_.vAlign, align); }
    void setLetterSpacing(double share) { update(format_.letterSpacing, share); }

    const std::optional<TextShadow>& shadow() const { return shadow_; }
    void setShadow(const std::optional<TextShadow>& shadow) { update(shadow_, shadow); }

    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap) { update(wordWrap_, wrap); }
    /// Shrinks the font to the largest whole size at which the text fits. What does not fit at the minimum size is cut
    /// with an ellipsis.
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool shrink) { update(autoScale_, shrink); }
    void setMinimumFontSize(double size) { update(minimumFontSize, size); }
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize sides) { update(autoSize_, sides); }

    /// The size at which the text is drawn, after any shrinking.
    double renderedFontSize() const { return layout().fontSize(); }
    /// The rectangle of the lines in the field's own space.
    QRectF textBounds() const { return layout().bounds(); }
    int lineCount() const { return layout().lineCount(); }
    bool isElided() const { return layout().isElided(); }

    void setWidth(double width) override;
    void setHeight(double height) override;
    QRectF localBounds() const override;
    QRectF paintBounds() const override { return layout().inkBounds(); }
    void paint(QPainter& painter) const override { layout().paint(painter, shadow_); }

private:
    template <typename T>
    void update(T& member, const T& value) {
        if (member == value)
            return;
        member = value;
        layout_.reset();
        markChanged(Change::Content);
    }

    StyledText styledText() const;
    const TextLayout& layout() const;
    bool followsTextWidth() const { return autoSize_ == AutoSize::Horizontal || autoSize_ == AutoSize::Both; }
    bool followsTextHeight() const { return autoSize_ == AutoSize::Vertical || autoSize_ == AutoSize::Both; }

    QSizeF box;
    QString text_;
    TextFormat format_;
    std::optional<TextShadow> shadow_;
    double minimumFontSize = DEFAULT_MINIMUM_FONT_SIZE;
    AutoSize autoSize_ = AutoSize::None;
    bool isHtmlText_ = false;
    bool wordWrap_ = false;
    bool autoScale_ = false;
    mutable std::optional<TextLayout> layout_;
    mutable int fontsRevision = 0;
};

} // namespace vx
