#include "engine/display/Fonts.h"

#include "engine/base/Runtime.h"

#include <QCryptographicHash>
#include <QFontDatabase>

namespace vx {

namespace {

FontStack deviceStack() {
    return {{"Inter", "Noto Sans", "Noto Sans Thai", "Noto Sans Khmer", "Noto Sans CJK SC"}};
}

} // namespace

Fonts& Fonts::Obj() {
    return Runtime::get<Fonts>();
}

QStringList Fonts::load(const QByteArray& file) {
    // Qt keeps its fonts for the whole process, and each addition empties its caches, so no file is added twice.
    static QHash<QByteArray, QStringList> loaded;
    const QByteArray key = QCryptographicHash::hash(file, QCryptographicHash::Sha256);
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

    QFont font(stack.families);
    font.setWeight(bold ? stack.boldWeight : stack.weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace vx
