#include "engine/display/Fonts.h"

#include "engine/base/Runtime.h"

#include <QFontDatabase>

namespace vx {

namespace {

FontStack deviceStack() {
    return {{"Inter", "Noto Sans", "Noto Sans Thai", "Noto Sans Khmer", "Noto Sans CJK SC"}};
}

/// Qt's font cache tells two lists with the same first family apart only by their length, so that one language would
/// draw with another's faces. Repeating the last family gives each such list a length of its own.
QStringList withOwnLength(const QStringList& families) {
    static QHash<QStringList, QStringList> padded;
    static QHash<QString, qsizetype> longest;
    if (families.size() > 1 && !padded.contains(families)) {
        qsizetype& length = longest[families.first()];
        length = std::max(length + 1, families.size());
        padded.insert(families, families + QStringList(length - families.size(), families.last()));
    }
    return padded.value(families, families);
}

} // namespace

Fonts& Fonts::Obj() {
    return Runtime::get<Fonts>();
}

QStringList Fonts::load(const QByteArray& file) {
    // Qt keeps its fonts for the whole process, and each addition empties its caches, so no file is added twice. A
    // file is known by its length and a fast hash of its bytes: the few fonts of a package do not meet by chance,
    // and a digest would cost the start as much as the registration.
    static QHash<std::pair<qsizetype, size_t>, QStringList> loaded;
    const std::pair key(file.size(), qHash(QByteArrayView(file), 0));
    if (!loaded.contains(key)) {
        const int id = QFontDatabase::addApplicationFontFromData(file);
        loaded.insert(key, id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id));
    }
    return loaded.value(key);
}

void Fonts::define(const QString& name, FontStack stack) {
    stacks.insert(name, std::move(stack));
    ++revision_;
}

QFont Fonts::font(const QString& name, bool bold) const {
    const QString known = has(name) ? name : QString();
    const FontStack stack = has(known) ? stacks.value(known) : deviceStack();

    QFont font(withOwnLength(stack.families));
    font.setWeight(bold ? stack.boldWeight : stack.weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace vx
