#pragma once

#include "engine/layout/UISprite.h"
#include "engine/layout/UITextField.h"

namespace vx {

/// A clip with a text field in each frame. A frame without one of its own shares the field of the frame before.
///
/// The text, the font and the shadow hold for every frame. Colour, size, alignment and markup stay with the field that
/// was showing when they were set. A label whose layout has no text field ignores them all.
class UILabel : public UISpriteClip {
public:
    using UISpriteClip::UISpriteClip;

    /// The shadow that views give their labels. It is empty until the application sets it.
    static TextFilterFactory& defaultTextFieldFilterFactory();

    QString text() const;
    /// Shown as it stands, whatever it holds.
    virtual void setText(const QString& text);
    /// Empties the current field and lets the others show what they hold.
    void clearText();
    /// Escape every value that goes into the markup.
    void setHtmlText(const QString& markup);

    void setFontName(const QString& fontName);
    void setTfFilterFactory(const TextFilterFactory& factory);
    void useDefaultShadow() { setTfFilterFactory(defaultTextFieldFilterFactory()); }

    double fontSize() const;
    virtual void setFontSize(double size);
    /// The size at which the text is drawn after shrinking to fit.
    double renderedFontSize() const;
    void setTextColor(Rgb color);
    void setUnderline(bool underline);
    void setHAlign(HAlign align);
    void setVAlign(VAlign align);
    /// A label draws no background of its own, so the colour is ignored.
    void setBackgroundColor(Rgb /*color*/) {}
    /// Hears the keys pressed while the current frame's field has the focus.
    void inputChangeEvent(Lifetime& lifetime, const std::function<void(KeyEvent&)>& listener);

    /// The getters measure the text; the setters resize its box.
    double textWidth() const;
    double textHeight() const;
    void setTextWidth(double width);
    void setTextHeight(double height);

    UITextField* textField() const { return getLabelByFrame(currentFrame()); }
    UITextField* getLabelByFrame(int frame) const;

    void jumpToFrame(int frame) override;

protected:
    void setupView() override;

private:
    void generateFields();

    std::vector<std::shared_ptr<UITextField>> fields;
    std::optional<QString> cachedText;
};

/// Gives a group of labels one size: the largest, up to `largest`, at which each of their texts fits.
void shareFontSize(const std::vector<std::shared_ptr<UILabel>>& labels, double largest);

/// Changes the fonts of labels and text fields.
namespace FontManager {

void setFont(DisplayObject& object, const QString& fontName);
void setFonts(const std::vector<std::shared_ptr<DisplayObject>>& objects, const QString& fontName);
bool HasEmbeddedFont(const QString& fontName);

} // namespace FontManager

} // namespace vx
