#pragma once

#include "practice-server/rules/Pieces.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

// The shapes that many messages share.

namespace vx::practice {

QJsonObject message(const QString& code, const QJsonValue& content = QJsonValue::Undefined);
QJsonObject message(const QString& code, const QJsonValue& content, const QString& actorId);

QJsonObject pieceJson(int code);
QJsonArray groupsJson(const Groups& groups);

/// Times are written in UTC: clients set their copy of the server's clock without the offset but read start times
/// with it, and only an offset of zero makes the two agree.
QString timeText(const QDateTime& time);

/// Most times travel as a list of one text.
QJsonArray timeJson(const QDateTime& time);

/// One of the JSON files that are built into the server.
QJsonObject builtInJson(const QString& name);

} // namespace vx::practice
