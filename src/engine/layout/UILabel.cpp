/*
 * A label keeps one entry in `fields` for each frame of the clip beneath it. `setupView` fills
 * both lists and then jumps to frame 0, which puts that frame's field among the children. Most
 * setters go through `textField()` and reach only the field now showing, while font and shadow
 * loop over all of them. Text is also cached, and each jump writes it into the field it brings in.
 */
#include "engine/layout/UILabel.h"

#include "engine/base/Runtime.h"
#include "engine/display/Fonts.h"
#include "engine/layout/Converter.h"
#include "engine/layout/Property.h"

namespace vx {

namespace {

// Runtime looks its objects up by type, so the factory gets a type of its own.
struct DefaultShadow {
    TextFilterFactory factory;
};

} // namespace

TextFilterFactory& UILabel::defaultTextFieldFilterFactory() {
    return Runtime::get<DefaultShadow>().factory;
}

void UILabel::setupView() {
    if (settings().layout->kind() == Layout::Kind::Text) {
        // Here the layout is itself the text, so there are no frames to generate. The empty one
        // makes index 0 valid; without it `jumpToFrame(0)` would throw.
        addEmptyFrame();
        fields.push_back(UITextField::makeAtOrigin(settings()));
    } else {
        generateFrames(skinPartNames() + QStringList{Property::PROP_LABEL_NAME});
        generateFields();
    }
    jumpToFrame(0);
}

void UILabel::generateFields() {
    // Declared outside the loop so that it carries over. With text in the first and third of four
    // frames, the entries are A, A, B, B. Frames before the first text get null, and a loop over
    // `fields` can meet the same field twice.
    std::shared_ptr<UITextField> field;
    settings().layout->forEachFrame([&] {
        if (const LayoutPtr node = Converter::getLabelFromOneFrameClip(settings().layout, skinPartNames()))
            field = make<UITextField>(UISettings(node, settings().textureSource));
        fields.push_back(field);
    });
}

void UILabel::jumpToFrame(int frame) {
    // Before the first jump the current frame is -1, so the jump to 0 from `setupView` gets past
    // this.
    if (frame == currentFrame())
        return;
    UITextField* previous = textField();
    // Counted from the top, the field's place does not depend on how many objects each frame has.
    const int above = previous && previous->parent() == this ? numChildren() - 1 - childIndex(*previous) : 0;
    // With five children and the field at index 3, `above` is 1. If three children are left once
    // the old field is gone, the new one goes in at 3 - 1 = 2, again with one object over it.
    UISpriteClip::jumpToFrame(frame);
    if (previous)
        previous->removeFromParent();
    if (UITextField* field = textField()) {
        if (cachedText)
            field->setText(*cachedText);
        addChildAt(shared(field), numChildren() - above);
    }
}

// The range check also covers -1, the frame before `setupView` has run. Setters called that early
// find no field, but `setText` still caches its text for the first jump.
UITextField* UILabel::getLabelByFrame(int frame) const {
    return frame >= 0 && frame < int(fields.size()) ? fields[frame].get() : nullptr;
}

QString UILabel::text() const {
    return textField() ? textField()->text() : QString();
}

void UILabel::setText(const QString& text) {
    cachedText = text;
    if (UITextField* field = textField())
        field->setText(text);
}

void UILabel::clearText() {
    setText({});
    // This must come after `setText`, which has just cached the empty string and would otherwise
    // blank the other frames too.
    cachedText.reset();
}

void UILabel::setHtmlText(const QString& markup) {
    if (UITextField* field = textField())
        field->setHtmlText(markup);
}

void UILabel::setFontName(const QString& fontName) {
    for (const auto& field : fields) {
        if (field)
            field->RequestChangeFont(fontName);
    }
}

void UILabel::setTfFilterFactory(const TextFilterFactory& factory) {
    for (const auto& field : fields) {
        if (field)
            field->setTfFilterFactory(factory);
    }
}

double UILabel::fontSize() const {
    return textField() ? textField()->format().size : 0;
}

void UILabel::setFontSize(double size) {
    if (UITextField* field = textField())
        field->setFontSize(size);
}

double UILabel::renderedFontSize() const {
    return textField() ? textField()->renderedFontSize() : 0;
}

void UILabel::setTextColor(Rgb color) {
    if (UITextField* field = textField())
        field->setColor(color);
}

void UILabel::setUnderline(bool underline) {
    if (UITextField* field = textField())
        field->setUnderline(underline);
}

void UILabel::setHAlign(HAlign align) {
    if (UITextField* field = textField())
        field->setHAlign(align);
}

void UILabel::setVAlign(VAlign align) {
    if (UITextField* field = textField())
        field->setVAlign(align);
}

void UILabel::inputChangeEvent(Lifetime& lifetime, const std::function<void(KeyEvent&)>& listener) {
    if (UITextField* field = textField())
        field->keyDown.connect(lifetime, listener);
}

double UILabel::textWidth() const {
    return textField() ? textField()->textBounds().width() : 0;
}

double UILabel::textHeight() const {
    return textField() ? textField()->textBounds().height() : 0;
}

void UILabel::setTextWidth(double width) {
    if (UITextField* field = textField())
        field->setWidth(width);
}

void UILabel::setTextHeight(double height) {
    if (UITextField* field = textField())
        field->setHeight(height);
}

// The first pass lowers the size as it goes, and the second brings the earlier labels down to the
// result. If `largest` is 30 and the second of three labels is drawn at 24, the third is tried at
// 24; if it fits, all three end at 24.
void shareFontSize(const std::vector<std::shared_ptr<UILabel>>& labels, double largest) {
    double size = largest;
    for (const auto& label : labels) {
        label->setFontSize(size);
        // A label without a field reports a rendered size of 0, which would pull the whole group
        // down to 0.
        if (label->textField())
            size = std::min(size, label->renderedFontSize());
    }
    for (const auto& label : labels)
        label->setFontSize(size);
}

void FontManager::setFont(DisplayObject& object, const QString& fontName) {
    // For a label this changes only the field now showing, unlike `UILabel::setFontName`. Objects
    // of other types are left alone.
    const auto* label = dynamic_cast<UILabel*>(&object);
    if (auto* field = label ? label->textField() : dynamic_cast<UITextField*>(&object))
        field->RequestChangeFont(fontName);
}

void FontManager::setFonts(const std::vector<std::shared_ptr<DisplayObject>>& objects, const QString& fontName) {
    for (const auto& object : objects)
        setFont(*object, fontName);
}

bool FontManager::HasEmbeddedFont(const QString& fontName) {
    return Fonts::Obj().has(fontName);
}

} // namespace vx
