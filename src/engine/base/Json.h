#pragma once

#include "engine/base/Numbers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace vx {

/// A value from outside, with the one set of rules for reading it. No reader fails: a member of something that is no
/// object, or an index out of range, is simply absent, so `data["a"][0]["b"].integer()` is safe on any input.
class Json {
public:
    /// An absent value.
    Json() = default;
    Json(QJsonValue source) : value(std::move(source)), object(objectOf(value)) {}
    Json(const QJsonObject& object) : value(object), object(object) {}
    Json(const QJsonArray& array) : value(array) {}

    /// Any JSON text, a bare number or string included; none when it is malformed.
    static std::optional<Json> parse(const QByteArray& utf8);
    /// The same for a file, which is either well-formed or wrong: throws an Error that says where and why.
    static Json read(const QByteArray& utf8);

    Json operator[](const char* key) const { return member(QLatin1String(key)); }
    Json operator[](const QString& key) const { return object ? Json(object->value(key)) : Json(); }
    Json operator[](int index) const { return value[index]; }

    /// The same value, quicker to ask for many members of which a good part are absent.
    static Json indexed(Json source);

    /// Whether the value is there and is not null.
    bool exists() const { return !value.isUndefined() && !value.isNull(); }
    bool isAbsent() const { return value.isUndefined(); }
    bool isObject() const { return value.isObject(); }
    bool isArray() const { return value.isArray(); }
    bool isText() const { return value.isString(); }
    bool isNumber() const { return value.isDouble(); }

    /// Numeric text counts, null is 0, a Boolean is 0 or 1; what is absent or anything else is not a number.
    double number() const;
    /// `number` cut to 32 bits, so 0 for what is not a number.
    int integer() const { return toInt32(number()); }
    /// A number in its shortest form, an array as its elements joined by commas, an object as the empty text: what
    /// is read as a text may reach the player, and JSON never should. A null `QString` unless it `exists`.
    QString text() const;
    /// False for what is absent, null, false, 0 or the empty text.
    bool truthy() const;

    /// The same, with a fallback for a value that does not `exist`.
    double number(double fallback) const { return exists() ? number() : fallback; }
    int integer(int fallback) const { return exists() ? integer() : fallback; }
    QString text(const QString& fallback) const { return exists() ? text() : fallback; }

    /// This value if it is truthy, else the other.
    Json orElse(const Json& other) const { return truthy() ? *this : other; }

    /// The member; throws "message <owner> must have <key>" unless it `exists`.
    Json required(const char* key, const char* owner) const;

    /// The elements of an array, or its first `most`; none of anything else.
    std::vector<Json> items(int most = std::numeric_limits<int>::max()) const;
    /// The same, each read as a text or as an integer.
    QStringList texts() const;
    std::vector<int> integers() const;
    /// The members of an object in the order of their keys; none of anything else.
    std::vector<std::pair<QString, Json>> members() const;
    int size() const;

    const QJsonValue& raw() const { return value; }
    /// The compact JSON text. An absent value is written as null.
    QByteArray serialized() const;

    bool operator==(const Json& other) const { return value == other.value; }

private:
    static std::optional<QJsonObject> objectOf(const QJsonValue& value) {
        return value.isObject() ? std::optional(value.toObject()) : std::nullopt;
    }

    Json member(QLatin1String key) const;

    QJsonValue value{QJsonValue::Undefined};
    /// The value again when it is an object. Asking the value for a member would convert it anew each time.
    std::optional<QJsonObject> object;
    /// The object's keys in their order; empty unless it is `indexed`.
    QStringList keys;
};

} // namespace vx
