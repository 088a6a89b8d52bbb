/*
 * Small text helpers that return new strings and leave the caller's arguments as they were.
 * Filling one placeholder is the case of a single pair of the general routine.
 */
#include "engine/base/Text.h"

#include <QUrl>

#include <functional>
#include <map>

namespace vx {

QString replaceFirst(QString text, const QString& what, const QString& with) {
    if (const qsizetype position = text.indexOf(what); position >= 0)
        text.replace(position, what.size(), with);
    return text;
}

QString fillPlaceholder(const QString& text, const QString& name, const QString& value) {
    return fillPlaceholders(text, {{name, value}});
}

QString fillPlaceholders(const QString& text, std::initializer_list<std::pair<QString, QString>> values) {
    // All places are found in the unfilled text and then filled from the back, which keeps the positions valid.
    std::map<qsizetype, std::pair<qsizetype, QString>, std::greater<>> places;
    // For "{a} {b}" with a = "{b}" and b = "x", position 4 is filled before position 0, which
    // gives "{b} x". Of two pairs with the same name the first wins, as try_emplace keeps the
    // existing entry.
    for (const auto& [name, value] : values) {
        const QString placeholder = u'{' + name + u'}';
        if (const qsizetype position = text.indexOf(placeholder); position >= 0)
            places.try_emplace(position, placeholder.size(), value);
    }
    QString filled = text;
    for (const auto& [position, place] : places)
        filled.replace(position, place.first, place.second);
    return filled;
}

QString escapeMarkup(const QString& text) {
    return text.toHtmlEscaped();
}

QString percentEncode(const QString& text) {
    // Other characters are encoded byte by byte from UTF-8, so "é" becomes "%C3%A9".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!*'()"));
}

QString textBefore(const QString& text, const QString& separator) {
    // Without a separator indexOf gives -1, and QString::left takes a negative count as the whole
    // text.
    return text.left(text.indexOf(separator));
}

QString textAfter(const QString& text, const QString& separator) {
    const qsizetype position = text.indexOf(separator);
    return position < 0 ? QString() : text.sliced(position + separator.size());
}

QString placeInFile(qint64 line, qint64 column) {
    return "line " + QString::number(line) + ", column " + QString::number(column);
}

QString mebibytes(qint64 bytes) {
    // The division is by 1048576, so 1572864 bytes read "1.5 MiB".
    return QString::number(double(bytes) / double(1 << 20), 'f', 1) + " MiB";
}

QString capitalize(const QString& text) {
    // The check for an empty text is needed because first(1) requires at least one character.
    return text.isEmpty() ? QString() : text.first(1).toUpper() + text.sliced(1);
}

bool isblank(const QString& text) {
    return text.isEmpty();
}

} // namespace vx
