#pragma once

#include "support/scenario/Samples.h"

/// The items of a room's list, and the messages that carry them.
namespace vx::samples {

/// What a configuration and its tables share.
struct Stakes {
    int creatorId = 160;
    QString name = "Amber Hall";
    /// The minimum bet or the small blind. Joining takes 15 times as much.
    double stake = 2;
    int seats = 6;
    /// "normal" or "free"
    QString room = "normal";
    QString gameCode = "NIUNIU";

    QString configId() const;
    QString tableId(int number = 1) const;
};

QJsonObject listedConfig(const Stakes& stakes, int players = 0);
QJsonObject listedTable(const Stakes& stakes, int number = 1, int players = 0);
/// "NIUNIU_tournament_<id>", which costs 10 + 1 in cash.
QJsonObject listedTournament(int id, const QString& state, const QDateTime& start, const QString& gameCode = "NIUNIU");

/// The content of `tableListOut`. The room is that of the first item.
QJsonObject tableList(const QJsonArray& items);
/// The content of `miniTableUpdate` for the room with this id. Each item is {"a": id, "n": players, "s": state}.
QJsonObject miniUpdate(const QString& roomId, const QJsonArray& items);

} // namespace vx::samples
