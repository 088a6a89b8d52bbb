/*
 * Lays a Qt Quick text item over a stage field while that field is being edited. `show` picks or
 * builds the item, copies the field's settings, text and place into it, then reveals and focuses
 * it; from then on each draw looks for a cover and moves the item along with the field. Edits go
 * back to the field through `reportEdit`, and `isTakingText` keeps the class's own writes out of
 * that path. `editor` and `field` are set and cleared together, so a null `editor` means that
 * nothing is open.
 */
#include "engine/render/QuickTextEditor.h"

#include "engine/base/Guard.h"
#include "engine/display/Fonts.h"
#include "engine/display/TextInput.h"

#include <QGuiApplication>
#include <QScopedValueRollback>

namespace vx {

namespace {

// `editorFor` fills in %1 with the QML type and %2 with the properties that only this type has.
constexpr auto EDITOR = R"(
    import QtQuick
    %1 {
        id: editor
        property matrix4x4 placement
        transform: Matrix4x4 { matrix: editor.placement }
        visible: false
        clip: true
        selectByMouse: true
        selectedTextColor: color
        selectionColor: Qt.rgba(color.r, color.g, color.b, 0.3)
        HoverHandler { cursorShape: Qt.IBeamCursor }
        %2
    })";
constexpr auto ONE_LINE = R"(
    property bool masked
    echoMode: masked ? TextInput.Password : TextInput.Normal
    verticalAlignment: TextInput.AlignVCenter)";
constexpr auto MANY_LINES = R"(
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap)";

Qt::InputMethodHints hintsFor(const TextInput& input) {
    Qt::InputMethodHints hints = Qt::ImhNoAutoUppercase;
    if (input.softKeyboard() == SoftKeyboard::Number)
        hints |= Qt::ImhFormattedNumbersOnly;
    return hints;
}

Qt::AlignmentFlag alignmentOf(HAlign align) {
    return align == HAlign::Left ? Qt::AlignLeft : align == HAlign::Right ? Qt::AlignRight : Qt::AlignHCenter;
}

} // namespace

QuickTextEditor::QuickTextEditor(NativeLayer& layer, Stage& stage) : layer(layer), stage(stage) {
    stage.setNativeEditor(this);
    // The check for a cover comes first: if it closes the editor, `takePlace` finds none and
    // returns.
    layer.stageItem().aboutToDraw.connect(lifetime, [this] {
        giveWayToCover();
        takePlace();
    });
}

QuickTextEditor::~QuickTextEditor() {
    stage.setNativeEditor(nullptr);
}

void QuickTextEditor::show(TextInput& input) {
    QQuickItem* wanted = editorFor(input);
    // The same field can need the other item, as when it becomes a password field, so both are
    // compared. If neither changed, the call only refreshes the open editor.
    if (field.get() != &input || editor != wanted)
        hide();
    if (!wanted)
        return;
    const bool isOpening = !editor;
    editor = wanted;
    field = shared(&input);
    takeSettings();
    takeText();
    takePlace();
    if (!isOpening)
        return;
    // Taken at opening, so that `giveWayToCover` has a state to compare with and a field that
    // opens beneath something is not closed at once.
    wasTopMost = isTopMost();
    editor->setVisible(true);
    editor->forceActiveFocus();
    QGuiApplication::inputMethod()->show();
}

void QuickTextEditor::hide() {
    if (!editor)
        return;
    // `editor` is cleared before the item is emptied, so that `reportEdit` sees no open editor and
    // does not wipe the field's text.
    QQuickItem* closing = std::exchange(editor, nullptr);
    field.reset();
    QGuiApplication::inputMethod()->reset();
    QGuiApplication::inputMethod()->hide();
    closing->setVisible(false);
    // This also empties the undo history, which would otherwise carry a password into the next field.
    closing->setProperty("text", " ");
    closing->setProperty("text", "");
    layer.stageItem().forceActiveFocus();
}

QQuickItem* QuickTextEditor::editorFor(const TextInput& input) {
    const bool isMultiline = input.multiline() && !input.displayAsPassword();
    // A password field gets the one-line item even if it is multiline, since only that one can
    // mask its text. The reference stores a new item in its member for reuse; after a failed
    // creation the member stays null and the next call tries again.
    QQuickItem*& item = isMultiline ? manyLines : oneLine;
    if (item)
        return item;
    item = layer.create(
        (isMultiline ? QString(EDITOR).arg("TextEdit", MANY_LINES) : QString(EDITOR).arg("TextInput", ONE_LINE))
            .toUtf8());
    if (item) {
        item->installEventFilter(this);
        onQmlSignal(*item, SIGNAL(textChanged()), lifetime, [this] { reportEdit(); });
    }
    return item;
}

void QuickTextEditor::takeSettings() {
    // A text change that these writes set off is not the user's edit and must not reach the field.
    const QScopedValueRollback taking(isTakingText, true);
    editor->setProperty("color", toQColor(field->format().color));
    editor->setProperty("horizontalAlignment", int(alignmentOf(field->format().hAlign)));
    editor->setProperty("inputMethodHints", int(hintsFor(*field)));
    // The properties below exist only in the one-line item.
    if (editor != oneLine)
        return;
    editor->setProperty("masked", field->displayAsPassword());
    editor->setProperty("passwordCharacter", QString(QChar(TextInput::PASSWORD_CHARACTER)));
}

void QuickTextEditor::takeText() {
    const QString shown = editor->property("text").toString();
    if (shown == field->text())
        return;
    const QScopedValueRollback taking(isTakingText, true);
    // The caret keeps its distance from the end, which suits a field that reformats what is typed.
    // With "12345" and the caret after "12", three characters follow; if the field turns it into
    // "12,345", the caret goes to 6 - 3 = 3, still before "345". A text shorter than that distance
    // puts it at 0.
    const qsizetype afterCaret = shown.size() - editor->property("cursorPosition").toInt();
    editor->setProperty("text", field->text());
    editor->setProperty("cursorPosition", int(std::max<qsizetype>(field->text().size() - afterCaret, 0)));
}

/// The editor works in the window's own points, so that its letters and its caret are sharp at any scale of the stage.
void QuickTextEditor::takePlace() {
    if (!editor)
        return;
    const TextFormat& format = field->format();
    const QTransform transform = layer.transformOf(*field);
    const double size = std::max(format.size, 1.0);
    // The length of the transformed vertical unit vector is the scale of the letters' height, also
    // when the field is rotated. Size 20 at scale 1.33 gives 26.6, rounded to 27 pixels, and so a
    // zoom of 1.35. The lower bounds of 1 keep the font size valid and the divisions by `size` and
    // `zoom` defined.
    const int pixelSize = std::max(qRound(size * std::hypot(transform.m21(), transform.m22())), 1);
    const double zoom = pixelSize / size;

    QFont font = Fonts::Obj().font(format.font, format.bold);
    font.setPixelSize(pixelSize);
    editor->setProperty("font", font);
    editor->setSize(field->localBounds().size() * zoom);
    // The left factor applies first: it undoes the zoom of the item's size, then the field's own
    // transform places it.
    editor->setProperty("placement", QMatrix4x4(QTransform::fromScale(1 / zoom, 1 / zoom) * transform));
}

/// The editor lies over everything, so it closes when a dialog opens over its field.
void QuickTextEditor::giveWayToCover() {
    // The exchange stores the new state on each draw, so only the step from topmost to covered
    // takes the focus away.
    if (editor && std::exchange(wasTopMost, isTopMost()) && !wasTopMost)
        stage.setFocus(nullptr);
}

bool QuickTextEditor::isTopMost() const {
    // Only the centre of the field is tested, so something that covers just an edge does not
    // count.
    return stage.hitTest(field->localToGlobal(field->localBounds().center())) == field.get();
}

void QuickTextEditor::reportEdit() {
    if (!editor || isTakingText)
        return;
    // The local copy keeps the field alive should the edit close the editor, which resets `field`.
    const auto edited = field;
    edited->edit(editor->property("text").toString());
}

/// Qt Quick's editors keep some keys to themselves that are the stage's to act on.
bool QuickTextEditor::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !editor)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool isEnter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // Enter stays with the many-line item, where it breaks the line.
    if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab && !(isEnter && editor == oneLine))
        return false;
    guarded([&] {
        // Text still being composed is committed first, so that the field has it before the stage
        // acts on the key.
        QGuiApplication::inputMethod()->commit();
        layer.stageItem().pressKey(key);
    });
    return true;
}

} // namespace vx
