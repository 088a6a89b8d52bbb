/*
 * Holds a text, its format and its box, and builds the layout from them on demand. Setters go
 * through `update`, which drops the cached layout when a value really changes; measuring and
 * painting call `layout`, which builds it again.
 */
#include "engine/display/TextField.h"

#include "engine/display/Fonts.h"

#include <limits>

namespace vx {

TextField::TextField(double width, double height, QString text, TextFormat format)
    : box(0, 0), text_(std::move(text)), format_(std::move(format)) {
    TextField::setWidth(width);
    TextField::setHeight(height);
}

void TextField::setText(const QString& text) {
    // The mode is updated separately, so the same string is laid out afresh when only its reading
    // as markup changes.
    update(isHtmlText_, false);
    update(text_, text);
}

void TextField::setHtmlText(const QString& markup) {
    update(isHtmlText_, true);
    update(text_, markup);
}

void TextField::setWidth(double width) {
    update(box, boxWithWidth(box, width));
}

void TextField::setHeight(double height) {
    update(box, boxWithHeight(box, height));
}

QRectF TextField::localBounds() const {
    return {0, 0, followsTextWidth() ? textBounds().width() : box.width(),
            followsTextHeight() ? textBounds().height() : box.height()};
}

StyledText TextField::styledText() const {
    return isHtmlText_ ? parseMarkup(text_) : StyledText{text_};
}

const TextLayout& TextField::layout() const {
    // A change in the fonts also outdates the layout, though no setter ran.
    const int revision = Fonts::Obj().revision();
    if (!layout_ || fontsRevision != revision) {
        constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
        // `localBounds` cannot supply the room, since it measures this layout.
        const QSizeF room(followsTextWidth() ? UNLIMITED : box.width(), followsTextHeight() ? UNLIMITED : box.height());
        layout_.emplace(styledText(), format_,
                        TextBox{room, wordWrap_, autoScale_ ? std::optional(minimumFontSize) : std::nullopt});
        fontsRevision = revision;
    }
    return *layout_;
}

} // namespace vx
