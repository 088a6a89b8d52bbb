#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/TextFormat.h"

namespace vx {

class TextLayout;

enum class SoftKeyboard { Default, Number };

/// A field that the player types in. It keeps the text and its rules and draws itself, except while the stage's native
/// editor lies over it. A touch gives it the focus. Setting its width or height resizes its box.
class TextInput : public DisplayObject {
public:
    static constexpr char16_t PASSWORD_CHARACTER = u'•';

    explicit TextInput(double width = 0, double height = 0);

    /// The text changed, by the player or by code.
    Signal<> changed;
    /// Enter was pressed in a one-line input.
    Signal<> enter;
    Signal<> focusIn;
    Signal<> focusOut;

    const QString& text() const { return text_; }
    /// Code may set any text; the limits hold only for the player.
    void setText(const QString& text);
    /// The player changed the text to this. What the limits forbid is left out, and nothing happens unless editable.
    void edit(const QString& text);

    /// Shown faintly while the text is empty.
    const QString& prompt() const { return prompt_; }
    void setPrompt(const QString& prompt) { update(prompt_, prompt); }

    /// Font, size, colour, weight and horizontal alignment. One line is centred in the box; several start at its top.
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format) { update(format_, format); }

    bool displayAsPassword() const { return displayAsPassword_; }
    void setDisplayAsPassword(bool masked) { update(displayAsPassword_, masked); }
    /// Zero sets no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int count) { update(maxChars_, count); }
    /// The characters that may be typed, such as "0-9." or "a-zA-Z_\\-". Those after a "^" may not. Empty allows all.
    const QString& restrict() const { return restrict_; }
    void setRestrict(const QString& characters) { update(restrict_, characters); }
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline) { update(multiline_, multiline); }
    SoftKeyboard softKeyboard() const { return softKeyboard_; }
    void setSoftKeyboard(SoftKeyboard keyboard) { update(softKeyboard_, keyboard); }
    bool editable() const { return editable_; }
    void setEditable(bool editable);

    bool hasFocus() const;
    void setFocus();
    void clearFocus();

    void setWidth(double width) override;
    void setHeight(double height) override;
    QRectF localBounds() const override { return {QPointF(), box}; }
    QRectF paintBounds() const override;
    void paint(QPainter& painter) const override;

private:
    friend class Stage;

    template <typename T>
    void update(T& member, const T& value) {
        if (member == value)
            return;
        member = value;
        refresh();
    }

    void refresh();
    bool isUnderEditor() const;
    QString permittedPart(const QString& text) const;
    TextLayout layout() const;

    QSizeF box;
    QString text_;
    QString prompt_;
    QString restrict_;
    TextFormat format_{.hAlign = HAlign::Left};
    int maxChars_ = 0;
    SoftKeyboard softKeyboard_ = SoftKeyboard::Default;
    bool displayAsPassword_ = false;
    bool multiline_ = false;
    bool editable_ = true;
};

} // namespace vx
