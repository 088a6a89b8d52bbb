#pragma once

#include "engine/base/Guard.h"

#include <QByteArray>

#include <variant>
#include <vector>

namespace vx {

/// One step of the way to a value inside JSON: an object's key or an array's index.
using JsonStep = std::variant<QString, qsizetype>;

/// The line and column, in characters, of a place in a UTF-8 text that is given in bytes.
QString placeAtOffset(const QByteArray& utf8, qsizetype offset);

/// Where the value at the end of the path begins in a well-formed JSON text, as "line 4, column 23"; the empty text
/// when the text holds no such value. Of equal keys the last counts, as it does for the parsed object.
QString placeOfJsonValue(const QByteArray& utf8, const std::vector<JsonStep>& path);

/// A value of a well-formed file that its reader cannot take. Whoever holds the file's text can say where it is.
class UnacceptableJson : public Error {
public:
    /// The path ends at the value, and the reason says what is wrong with it.
    UnacceptableJson(std::vector<JsonStep> path, const QString& reason);

    /// As "httpPorts at line 4, column 23: <reason>"; without the place when the text holds no such value.
    QString placedIn(const QByteArray& utf8) const;

private:
    std::vector<JsonStep> path;
    QString reason;
};

} // namespace vx
