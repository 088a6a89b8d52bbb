#include "engine/base/Json.h"

#include "engine/base/Guard.h"

#include <QJsonDocument>
#include <QStringList>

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
        const QString string = value.toString();
        return string.isNull() ? QString("") : string;
    }
    case QJsonValue::Double:
        return numberText(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? "true" : "false";
    case QJsonValue::Array: {
        QStringList texts;
        for (const Json& item : items())
            texts.append(item.text());
        return texts.join(',');
    }
    case QJsonValue::Object:
        return QString::fromUtf8(serialized());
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
    Json member = (*this)[key];
    if (!member.exists())
        throw Error(QString("message %1 must have %2").arg(owner, key));
    return member;
}

std::vector<Json> Json::items() const {
    const QJsonArray array = value.toArray();
    std::vector<Json> result;
    result.reserve(array.size());
    for (const QJsonValue item : array)
        result.emplace_back(item);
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
    const QJsonObject object = value.toObject();
    std::vector<std::pair<QString, Json>> result;
    result.reserve(object.size());
    for (auto member = object.begin(); member != object.end(); ++member)
        result.emplace_back(member.key(), QJsonValue(member.value()));
    return result;
}

int Json::size() const {
    return int(isArray() ? value.toArray().size() : value.toObject().size());
}

QByteArray Json::serialized() const {
    QJsonArray wrapped;
    wrapped.append(exists() ? value : QJsonValue());
    return QJsonDocument(wrapped).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

} // namespace vx
