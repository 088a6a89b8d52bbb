#pragma once

#include "client/model/Records.h"
#include "support/scenario/Samples.h"

#include <map>

/// What a server says of a table of either game, and of those who sit at it.
namespace vx::samples {

/// The players by their server seats.
using Seating = std::map<int, QJsonObject>;

/// A player with 1,000 chips who is in no hand. The player of `playerInfo` is "Ann"; any other has a name by his id.
QJsonObject seatedPlayer(int userId, const QJsonObject& changes = {});
/// A running table in the game's cash room.
QJsonObject runningTable(const QString& actorId, const QJsonObject& settings, const Seating& seating = {});
QJsonArray hand(const Hand& groups);
/// `{"<user id>": number, ...}`
QJsonObject byUser(const std::map<int, double>& numbers);
QJsonObject buyinRange(const QString& tableId, double min, double max, double extra = 0);

} // namespace vx::samples
