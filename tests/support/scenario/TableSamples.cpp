/*
 * Builds the JSON for players, tables and hands from plain C++ values. `seatedPlayer` makes the
 * entries of a `Seating`, which `runningTable` turns into a whole table; the other functions write
 * the smaller pieces that messages carry.
 */
#include "support/scenario/TableSamples.h"

#include "client/model/TableData.h"

namespace vx::samples {

QJsonObject seatedPlayer(int userId, const QJsonObject& changes) {
    static const QStringList NAMES{"Bao", "Chai", "Dewi", "Eun-ji", "Fumio", "Giang"};
    static const QStringList COUNTRIES{"CN", "TH", "ID", "KR", "JP", "VN"};
    static const QStringList CURRENCIES{"RMB", "THB", "IDR", "KRW", "JPY", "VND"};
    // The remainder picks a fixed identity, so an id looks the same in every test. User 8 gets
    // index 2: "Dewi", "ID", "IDR", avatar 3 and level 1003. `std::abs` keeps the index from 0 to
    // 5 for negative ids. The player himself differs only in name and currency.
    const int index = std::abs(userId % 6);
    return with({{"userId", userId},
                 {"nickName", userId == PLAYER_ID ? "Ann" : NAMES[index]},
                 {"chips", 1000},
                 {"state", "idle"},
                 {"avatarIndex", index + 1},
                 {"countryCode", COUNTRIES[index]},
                 {"currency", userId == PLAYER_ID ? playerInfo()["currency"].toString() : CURRENCIES[index]},
                 {"vipLevel", vipLevel(1001 + index)}},
                changes);
}

QJsonObject runningTable(const QString& actorId, const QJsonObject& settings, const Seating& seating) {
    QJsonObject players;
    // JSON keys are strings, so the seat numbers are written as text.
    for (const auto& [seat, player] : seating)
        players[QString::number(seat)] = player;
    return {{"actorId", actorId},
            {"roomCategoryId", roomId("normal", BaseTableData::getGameCode(actorId))},
            {"tableInfo", settings},
            {"seatedPlayerCount", int(seating.size())},
            {"seatedPlayersMap", players}};
}

// Keeps the groups as nested arrays: {{11, 12}, {45}} becomes [[{"value": 11}, {"value": 12}],
// [{"value": 45}]].
QJsonArray hand(const Hand& groups) {
    QJsonArray written;
    for (const std::vector<int>& group : groups) {
        QJsonArray pieces;
        for (const int code : group)
            pieces.append(QJsonObject{{"value", code}});
        written.append(pieces);
    }
    return written;
}

QJsonObject byUser(const std::map<int, double>& numbers) {
    QJsonObject written;
    for (const auto& [userId, number] : numbers)
        written[QString::number(userId)] = number;
    return written;
}

QJsonObject buyinRange(const QString& tableId, double min, double max, double extra) {
    return {{"tableActorId", tableId}, {"minBuyInAmount", min}, {"maxBuyInAmount", max}, {"extraBuyInAmount", extra}};
}

} // namespace vx::samples
