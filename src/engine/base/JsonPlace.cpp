#include "engine/base/JsonPlace.h"

#include "engine/base/Json.h"
#include "engine/base/Text.h"

#include <algorithm>

namespace vx {

namespace {

/// Walks a well-formed JSON text, skipping what lies before the value that it looks for.
class PlaceFinder {
public:
    explicit PlaceFinder(QByteArrayView text) : text(text) {}

    std::optional<qsizetype> find(const std::vector<JsonStep>& path) {
        skipSpace();
        for (const JsonStep& step : path) {
            const bool entered = std::holds_alternative<QString>(step) ? enterMember(std::get<QString>(step))
                                                                       : enterElement(std::get<qsizetype>(step));
            if (!entered)
                return std::nullopt;
        }
        return at < text.size() ? std::optional(at) : std::nullopt;
    }

private:
    bool enterMember(const QString& key) {
        if (next() != '{')
            return false;
        ++at;
        std::optional<qsizetype> found;
        for (skipSpace(); at < text.size() && next() != '}'; skipSeparator()) {
            const qsizetype keyStart = at;
            skipString();
            const auto name = Json::parse(text.sliced(keyStart, at - keyStart).toByteArray());
            skipSpace();
            ++at; // The colon.
            skipSpace();
            if (name && name->text() == key)
                found = at;
            skipValue();
        }
        at = found.value_or(at);
        return found.has_value();
    }

    bool enterElement(qsizetype index) {
        if (next() != '[')
            return false;
        ++at;
        skipSpace();
        for (qsizetype position = 0; at < text.size() && next() != ']'; ++position, skipSeparator()) {
            if (position == index)
                return true;
            skipValue();
        }
        return false;
    }

    void skipValue() {
        if (next() == '"')
            return skipString();
        if (next() != '{' && next() != '[') {
            while (at < text.size() && !QByteArrayView(",]} \t\r\n").contains(text[at]))
                ++at;
            return;
        }
        int depth = 0;
        do {
            if (next() == '"') {
                skipString();
                continue;
            }
            depth += next() == '{' || next() == '[' ? 1 : next() == '}' || next() == ']' ? -1 : 0;
            ++at;
        } while (depth > 0 && at < text.size());
    }

    void skipString() {
        for (++at; at < text.size() && text[at] != '"'; ++at) {
            if (text[at] == '\\')
                ++at;
        }
        ++at;
    }

    void skipSeparator() {
        skipSpace();
        if (next() == ',')
            ++at;
        skipSpace();
    }

    void skipSpace() {
        while (at < text.size() && QByteArrayView(" \t\r\n").contains(text[at]))
            ++at;
    }

    char next() const { return at < text.size() ? text[at] : '\0'; }

    QByteArrayView text;
    qsizetype at = 0;
};

/// The key that holds the value at the end of the path.
QString lastKeyOf(const std::vector<JsonStep>& path) {
    for (auto step = path.rbegin(); step != path.rend(); ++step) {
        if (const auto* key = std::get_if<QString>(&*step))
            return *key;
    }
    return QStringLiteral("a value");
}

} // namespace

QString placeAtOffset(const QByteArray& utf8, qsizetype offset) {
    const QByteArrayView before = QByteArrayView(utf8).first(std::clamp<qsizetype>(offset, 0, utf8.size()));
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    return placeInFile(before.count('\n') + 1, QString::fromUtf8(before.sliced(lineStart)).size() + 1);
}

QString placeOfJsonValue(const QByteArray& utf8, const std::vector<JsonStep>& path) {
    const auto offset = PlaceFinder(utf8).find(path);
    return offset ? placeAtOffset(utf8, *offset) : QString();
}

UnacceptableJson::UnacceptableJson(std::vector<JsonStep> path, const QString& reason)
    : Error(lastKeyOf(path) + ": " + reason), path(std::move(path)), reason(reason) {}

QString UnacceptableJson::placedIn(const QByteArray& utf8) const {
    const QString place = placeOfJsonValue(utf8, path);
    return lastKeyOf(path) + (place.isEmpty() ? QString() : " at " + place) + ": " + reason;
}

} // namespace vx
