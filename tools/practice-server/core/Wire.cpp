/*
 * Builds the JSON shapes that messages share, from the envelope down to pieces and times, and
 * loads the JSON files built into the server.
 */
#include "practice-server/core/Wire.h"

#include "engine/base/Guard.h"

#include <QFile>
#include <QJsonDocument>

namespace vx::practice {

QJsonObject message(const QString& code, const QJsonValue& content) {
    QJsonObject envelope{{"messageCode", code}};
    // Without content the key is left out altogether, while a null content would still be written.
    if (!content.isUndefined())
        envelope.insert("messageContent", content);
    return envelope;
}

QJsonObject message(const QString& code, const QJsonValue& content, const QString& actorId) {
    QJsonObject envelope = message(code, content);
    envelope.insert("actorId", actorId);
    return envelope;
}

QJsonObject pieceJson(int code) {
    return {{"value", code}};
}

QJsonArray groupsJson(const Groups& groups) {
    QJsonArray list;
    for (const Pieces& group : groups) {
        QJsonArray pieces;
        for (const int code : group)
            pieces.append(pieceJson(code));
        list.append(pieces);
    }
    return list;
}

QString timeText(const QDateTime& time) {
    // Qt marks UTC with a Z, which is spelled out as an offset: "12:30:00.000Z" becomes
    // "12:30:00.000+00:00".
    return time.toUTC().toString(Qt::ISODateWithMs).replace("Z", "+00:00");
}

QJsonArray timeJson(const QDateTime& time) {
    return {timeText(time)};
}

QJsonObject builtInJson(const QString& name) {
    QFile file(":/practice-server/" + name);
    // A missing resource throws, whereas one that does not parse as an object gives an empty
    // object.
    if (!file.open(QIODevice::ReadOnly))
        throw Error(name + " is not built into the practice server");
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace vx::practice
