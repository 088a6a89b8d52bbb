#pragma once

#include "engine/base/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <random>

namespace vx {

/// Puts an awkward value, or none, in the place of one value somewhere inside.
inline QJsonValue spoil(const QJsonValue& value, std::minstd_rand& random) {
    static const QJsonArray awkward = QJsonDocument::fromJson(R"([null, true, 0, -1, 0.5, 6, 2147483647, -2147483648,
        1e19, -1e308, "", "x", "NaN", "-", "0x7fffffff", "99999999999999999999", "9999-99-99T99:99:99-99:99", "CASH",
        "VTRX_tourTable_1_1", "NIUNIU_tournament_", "tableConfig", "<b><font size='9999'>%1{0}&#0;<img src='x'>",
        [], [[]], [null], {}, {"-1": {}}])")
                                          .array();

    const int size = Json(value).size();
    if (size == 0 || random() % 6 == 0)
        return random() % 8 == 0 ? QJsonValue::Undefined : awkward[random() % awkward.size()];
    const int index = int(random() % size);
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        array.replace(index, spoil(array[index], random));
        return array;
    }
    QJsonObject object = value.toObject();
    const QString key = object.keys()[index];
    object.insert(key, spoil(object[key], random));
    return object;
}

/// The value once for each list inside it, the value itself included, with that list made `count` copies of its first
/// element, or of a number when it is empty.
inline std::vector<QJsonValue> withLongLists(const QJsonValue& value, int count) {
    std::vector<QJsonValue> variants;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        QJsonArray longer;
        for (int copy = 0; copy < count; ++copy)
            longer.append(array.isEmpty() ? QJsonValue(8) : array[0]);
        variants.push_back(longer);
        for (int index = 0; index < array.size(); ++index) {
            for (const QJsonValue& variant : withLongLists(array[index], count)) {
                QJsonArray changed = array;
                changed.replace(index, variant);
                variants.push_back(changed);
            }
        }
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            for (const QJsonValue& variant : withLongLists(member.value(), count)) {
                QJsonObject changed = object;
                changed.insert(member.key(), variant);
                variants.push_back(changed);
            }
        }
    }
    return variants;
}

} // namespace vx
