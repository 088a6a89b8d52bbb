/*
 * Holds an input field's text, filters what the player types and paints the field while no native
 * editor covers it. Setters go through update(), which stores a changed value and calls refresh()
 * to mark the content and show it in the editor. Player edits go through edit() and
 * permittedPart() instead, which skip the refresh when the editor already has the accepted text.
 * The layout is built anew from the fields on each call, so there is no cached one to keep in
 * step.
 */
#include "engine/display/TextInput.h"

#include "engine/display/NativeEditor.h"
#include "engine/display/Stage.h"
#include "engine/display/TextLayout.h"

#include <QPainter>

namespace vx {

namespace {

constexpr double PROMPT_OPACITY = 0.55;

/// Reads a list of characters and ranges, in which "^" switches between allowing and forbidding and "\" escapes.
bool isAllowed(char32_t character, const std::u32string& rule) {
    // The last entry that matches decides. "^0-9" starts with all allowed and forbids digits;
    // "a-z^m" starts with none, allows a to z, then forbids m.
    bool allowed = rule.empty() || rule.front() == '^';
    bool allowing = true;
    for (std::size_t at = 0; at < rule.size();) {
        const auto take = [&] {
            if (rule[at] == '\\' && at + 1 < rule.size())
                ++at;
            return rule[at++];
        };
        if (rule[at] == '^') {
            allowing = !allowing;
            ++at;
            continue;
        }
        const char32_t first = take();
        char32_t last = first;
        // A "-" that ends the rule makes no range and is read as a character of its own in the
        // next round.
        if (at + 1 < rule.size() && rule[at] == '-') {
            ++at;
            last = take();
        }
        if (character >= first && character <= last)
            allowed = allowing;
    }
    return allowed;
}

} // namespace

TextInput::TextInput(double width, double height) : box(0, 0) {
    TextInput::setWidth(width);
    TextInput::setHeight(height);
    setCursor(Cursor::Text);
}

void TextInput::setText(const QString& text) {
    // update() would skip an equal text by itself, but changed must not fire either.
    if (text == text_)
        return;
    update(text_, text);
    changed();
}

void TextInput::edit(const QString& text) {
    // In a field that is not editable the old text counts as accepted, so refresh() puts it back
    // into the editor.
    const QString accepted = editable_ ? permittedPart(text) : text_;
    const bool differs = std::exchange(text_, accepted) != accepted;
    // Writing an accepted text back would disturb the editor's caret and input method.
    if (accepted != text || !isUnderEditor())
        refresh();
    if (differs)
        changed();
}

QString TextInput::permittedPart(const QString& text) const {
    // UTF-32 makes a character outside the basic plane count once against the limit and never be
    // split.
    const std::u32string before = text_.toStdU32String();
    const std::u32string after = text.toStdU32String();

    // The limits apply to what is new, so that typing into the middle of a full field pushes nothing out of it.
    const auto head = std::ranges::mismatch(before, after).in1 - before.begin();
    // The tail may not reach into the head: from "aa" to "aaa" the head is 2, the tail 0 and the
    // added part "a".
    const auto tail = std::mismatch(before.rbegin(), before.rend() - head, after.rbegin(), after.rend() - head).first -
                      before.rbegin();
    std::u32string added(after.begin() + head, after.end() - tail);

    const std::u32string rule = restrict_.toStdU32String();
    std::erase_if(added, [&](char32_t character) {
        return !isAllowed(character, rule) || (!multiline_ && (character == '\n' || character == '\r'));
    });
    // With a limit of 5, turning "abcde" into "aXYZde" has head 1 and tail 2, which leaves room
    // for "XY". A text that code made too long gives a negative room, clamped to 0.
    if (maxChars_ > 0)
        added.resize(std::clamp<std::ptrdiff_t>(maxChars_ - head - tail, 0, std::ssize(added)));
    return QString::fromStdU32String(after.substr(0, head) + added + after.substr(after.size() - tail));
}

void TextInput::setEditable(bool editable) {
    if (!editable)
        clearFocus();
    update(editable_, editable);
    setCursor(editable ? Cursor::Text : Cursor::Arrow);
}

bool TextInput::hasFocus() const {
    return stage() && stage()->focus() == this;
}

void TextInput::setFocus() {
    if (stage())
        stage()->setFocus(this);
}

void TextInput::clearFocus() {
    if (hasFocus())
        stage()->setFocus(nullptr);
}

void TextInput::setWidth(double width) {
    update(box, boxWithWidth(box, width));
}

void TextInput::setHeight(double height) {
    update(box, boxWithHeight(box, height));
}

bool TextInput::isUnderEditor() const {
    return hasFocus() && stage()->nativeEditor();
}

void TextInput::refresh() {
    markChanged(Change::Content);
    if (isUnderEditor())
        stage()->nativeEditor()->show(*this);
}

TextLayout TextInput::layout() const {
    const QString shown = displayAsPassword_ ? QString(text_.size(), PASSWORD_CHARACTER) : text_;
    TextFormat format = format_;
    format.vAlign = multiline_ ? VAlign::Top : VAlign::Center;
    // The smallest size equals the normal one, so a text that is too long is cut with an ellipsis
    // and not shrunk.
    return {{text_.isEmpty() ? prompt_ : shown}, format, {box, multiline_, format.size}};
}

QRectF TextInput::paintBounds() const {
    return isUnderEditor() ? QRectF() : layout().inkBounds();
}

void TextInput::paint(QPainter& painter) const {
    if (isUnderEditor())
        return;
    painter.save();
    if (text_.isEmpty())
        painter.setOpacity(painter.opacity() * PROMPT_OPACITY);
    layout().paint(painter);
    painter.restore();
}

} // namespace vx
