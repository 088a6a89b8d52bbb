#include "engine/base/Json.h"

#include "engine/base/Guard.h"
#include "engine/base/JsonPlace.h"
#include "engine/base/Text.h"

#include <QJsonDocument>
#include <QStringList>

#include <algorithm>

namespace vx {

std::optional<Json> Json::parse(const QByteArray& utf8) {
    const QJsonDocument document = QJsonDocument::fromJson(utf8);
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();

    // Qt reads only objects and arrays, so a bare value is read as the single element of one.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + utf8 + ']').array();
    return wrapped.size() == 1 ? std::optional<Json>(wrapped.first()) : std::nullopt;
}

Json Json::read(const QByteArray& utf8) {
    if (auto parsed = parse(utf8))
        return *std::move(parsed);
    QJsonParseError error{};
    QJsonDocument::fromJson(utf8, &error);
    if (error.error == QJsonParseError::NoError)
        throw Error("malformed JSON");
    throw Error("malformed JSON at " + placeAtOffset(utf8, error.offset) + ": " + error.errorString());
}

Json Json::member(QLatin1String key) const {
    if (!object)
        return {};
    if (keys.isEmpty())
        return object->value(key);
    for (qsizetype index = 0; index < keys.size(); ++index) {
        const QString& candidate = keys[index];
        if (std::equal(candidate.begin(), candidate.end(), key.begin(), key.end(),
                       [](QChar own, char wanted) { return own == QLatin1Char(wanted); }))
            return QJsonValue(object->begin()[index]);
    }
    return {};
}

Json Json::indexed(Json source) {
    if (source.object)
        source.keys = source.object->keys();
    return source;
}

double Json::number() const {
    switch (value.type()) {
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String:
        return parseNumber(value.toString());
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    case QJsonValue::Null:
        return 0;
    default:
        return NOT_A_NUMBER;
    }
}

QString Json::text() const {
    switch (value.type()) {
    case QJsonValue::String: {
        QString string = value.toString();
        if (string.isNull())
            string = "";
        return string;
    }
    case QJsonValue::Double:
        return numberText(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array: {
        QStringList texts;
        for (const Json& item : items())
            texts.append(item.text());
        return texts.join(',');
    }
    case QJsonValue::Object:
        return QStringLiteral("");
    default:
        return {};
    }
}

bool Json::truthy() const {
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toDouble() != 0;
    case QJsonValue::String:
        return !value.toString().isEmpty();
    default:
        return exists();
    }
}

Json Json::required(const char* key, const char* owner) const {
    Json found = (*this)[key];
    if (!found.exists())
        throw Error(QString("message %1 must have %2").arg(owner, key));
    return found;
}

std::vector<Json> Json::items(int most) const {
    std::vector<Json> result;
    if (!isArray() || most <= 0)
        return result;
    const QJsonArray array = value.toArray();
    const auto count = std::min(array.size(), qsizetype(most));
    result.reserve(count);
    for (qsizetype index = 0; index < count; ++index)
        result.emplace_back(array[index]);
    return result;
}

QStringList Json::texts() const {
    QStringList result;
    for (const Json& item : items())
        result.append(item.text());
    return result;
}

std::vector<int> Json::integers() const {
    std::vector<int> result;
    for (const Json& item : items())
        result.push_back(item.integer());
    return result;
}

std::vector<std::pair<QString, Json>> Json::members() const {
    std::vector<std::pair<QString, Json>> result;
    if (!object)
        return result;
    result.reserve(object->size());
    for (auto each = object->begin(); each != object->end(); ++each)
        result.emplace_back(each.key(), QJsonValue(each.value()));
    return result;
}

int Json::size() const {
    return int(object ? object->size() : value.toArray().size());
}

QByteArray Json::serialized() const {
    QJsonArray wrapped;
    wrapped.append(exists() ? value : QJsonValue());
    return QJsonDocument(wrapped).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

} // namespace vx
