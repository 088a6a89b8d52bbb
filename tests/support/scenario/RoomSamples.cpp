/*
 * Builds the items of a room's list from a few facts about the stakes. Configurations and tables
 * share listedItem, and differ in their actor id and in the key that holds the number of players.
 * Tournaments have a shape of their own. The items then go into tableList or miniUpdate, which
 * wrap them as message contents.
 */
#include "support/scenario/RoomSamples.h"

namespace vx::samples {

namespace {

QJsonObject listedItem(const QString& actorId, const Stakes& stakes) {
    // One item carries both the bet limits and the blinds, so it serves either kind of game. A
    // stake of 2 gives a minimum bet of 2, blinds of 2 and 4, a least buy-in of 30 and a largest
    // of 400.
    const QJsonObject info{{"creatorActorId", stakes.configId()},
                           {"displayName", stakes.name},
                           {"currency", stakes.room == "free" ? "PLAY_MONEY" : "CASH"},
                           {"colorCode", "F5E3B0"},
                           {"seatsPerTable", stakes.seats},
                           {"betTimeInSec", 8},
                           {"minBetAmount", stakes.stake},
                           {"minJoinAmount", 15 * stakes.stake},
                           {"smallBlind", stakes.stake},
                           {"bigBlind", 2 * stakes.stake},
                           {"minBuyInAmount", 15 * stakes.stake},
                           {"maxBuyInAmount", 200 * stakes.stake}};
    return {{"actorId", actorId}, {"roomCategoryId", roomId(stakes.room, stakes.gameCode)}, {"tableInfo", info}};
}

} // namespace

// This id ties tables to their configuration: it is the configuration's own actor id and the
// creator id in each of its tables. The default stakes give NIUNIU_tableConfig_160, and their
// first table is NIUNIU_normalTable_160_1.
QString Stakes::configId() const {
    return QString("%1_tableConfig_%2").arg(gameCode).arg(creatorId);
}

QString Stakes::tableId(int number) const {
    return QString("%1_normalTable_%2_%3").arg(gameCode).arg(creatorId).arg(number);
}

QJsonObject listedConfig(const Stakes& stakes, int players) {
    return with(listedItem(stakes.configId(), stakes), {{"totalPlayerCount", players}});
}

QJsonObject listedTable(const Stakes& stakes, int number, int players) {
    return with(listedItem(stakes.tableId(number), stakes), {{"seatedPlayerCount", players}});
}

QJsonObject listedTournament(int id, const QString& state, const QDateTime& start, const QString& gameCode) {
    const QString actorId = QString("%1_tournament_%2").arg(gameCode).arg(id);
    const QJsonObject info{{"creatorActorId", actorId},
                           {"displayName", "Lantern Cup"},
                           {"currency", "TOURNAMENT"},
                           {"colorCode", "F5E3B0"},
                           {"seatsPerTable", 6}};
    const QJsonObject fee{{"optionId", 1}, {"feeType", "CASH"}, {"registerFee", 10}, {"adminFee", 1}};
    // A time is sent as an array with one text in it, in UTC whatever zone the caller's value has.
    const auto date = [](const QDateTime& time) { return QJsonArray{time.toUTC().toString(Qt::ISODate)}; };
    // Registration opens 3600 seconds before the start, so a start at 12:00 gives 11:00.
    return {{"actorId", actorId},
            {"roomCategoryId", roomId("tournament", gameCode)},
            {"tableInfo", info},
            {"state", state},
            {"startTime", date(start)},
            {"registerTime", date(start.addSecs(-3600))},
            {"maxPlayer", 60},
            {"totalRegisterCount", 12},
            {"registerOptionsData", QJsonArray{fee}}};
}

QJsonObject tableList(const QJsonArray& items) {
    // For an empty list the first value is undefined, which leaves roomCategoryId out of the
    // result.
    return {{"roomCategoryId", items.first().toObject().value("roomCategoryId")}, {"items", items}};
}

QJsonObject miniUpdate(const QString& roomId, const QJsonArray& items) {
    return {{"catId", roomId}, {"items", items}};
}

} // namespace vx::samples
