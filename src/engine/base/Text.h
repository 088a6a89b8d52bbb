#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

namespace vx {

/// Replaces the first occurrence only, where QString::replace would take them all.
QString replaceFirst(QString text, const QString& what, const QString& with);

/// Fills the first `{name}` of the text: `fillPlaceholder(text, "amount", "5.00")`.
QString fillPlaceholder(const QString& text, const QString& name, const QString& value);

/// Fills the first `{name}` of each pair. A value that itself reads like a placeholder, as a nickname may, stays as it
/// is: `fillPlaceholders(text, {{"name", nickName}, {"amount", "5.00"}})`.
QString fillPlaceholders(const QString& text, std::initializer_list<std::pair<QString, QString>> values);

/// Makes a value safe to put into a label's markup.
QString escapeMarkup(const QString& text);

/// Makes a value safe to put into an address: all but letters, digits and `-_.!~*'()` is written as %XX.
QString percentEncode(const QString& text);

/// The text before the first separator, or all of it when there is none.
QString textBefore(const QString& text, const QString& separator);

/// The text after the first separator, or the empty text when there is none.
QString textAfter(const QString& text, const QString& separator);

/// "line 3, column 14": where a parser found a file malformed, both counted from 1.
QString placeInFile(qint64 line, qint64 column);

/// "4.0 MiB": a size in bytes, in mebibytes with one decimal.
QString mebibytes(qint64 bytes);

/// The first character in upper case and the rest as it is; a null text for an empty one.
QString capitalize(const QString& text);
/// True for an empty text.
bool isblank(const QString& text);

} // namespace vx
