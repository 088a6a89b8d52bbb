/*
 * Keeps the server's view of one table in `settings` and `seating`, and sends it to the client in
 * messages that carry the table's id. Each `snapshot` is built from the current values, so changes
 * to either field reach the client only with the next message that includes them. A screen has to
 * be opened, by `watch` or `seatPlayer`, before `openScreen` or `logLines` can be used.
 */
#include "support/scenario/TableScript.h"

#include "client/model/TableData.h"
#include "client/session/IGameScreen.h"
#include "engine/display/Markup.h"
#include "screens/table/TableScreen.h"

namespace vx {

using namespace samples;

TableScript::TableScript(ScriptedClient& client, QString tableId, const QJsonObject& stakes)
    : id(std::move(tableId)),
      settings(
          with({{"creatorActorId", BaseTableData::getGameCode(id) + "_tableConfig_" + BaseTableData::getCreatorId(id)},
                {"displayName", "Jade Pavilion"},
                {"currency", "CASH"},
                {"seatsPerTable", 6}},
               stakes)),
      seating{{0, seatedPlayer(1)}, {3, seatedPlayer(2)}},
      client(client) {}

QJsonObject TableScript::snapshot(const QJsonObject& changes) const {
    return with(runningTable(id, settings, seating), changes);
}

void TableScript::send(const QString& code, const QJsonValue& content) const {
    client.server.send(code, content, id);
}

bool TableScript::isOpen() const {
    return ShareScreenHandler::GetExistingScreenByTableActorId(id) != nullptr;
}

void TableScript::watch(const QJsonObject& changes) const {
    auto& table = BaseTableData::requireItem<RealTableData>(id);
    // The screen opens on the plain snapshot, and the changes follow as an update. Clearing the
    // requests last leaves a test only those made afterwards.
    table.loadFrom(snapshot());
    ShareScreenHandler::GetGameScreenByTable(table);
    send("tableUpdate", snapshot(changes));
    client.server.clearRequests();
}

void TableScript::seatPlayer(int seat, double chips) {
    // Replaces whoever had the seat.
    seating[seat] = seatedPlayer(PLAYER_ID, {{"chips", chips}});
    send("tableJoinSuccess", snapshot());
    client.server.clearRequests();
}

void TableScript::fillSeats() {
    // Seats already taken are kept, and nothing is sent. Together with users 1 and 2, these ids
    // leave six different remainders by 6, so `seatedPlayer` gives everybody a different name.
    for (const auto& [seat, userId] : std::map<int, int>{{1, 3}, {2, 6}, {4, 4}, {5, 11}})
        seating.try_emplace(seat, seatedPlayer(userId));
}

IGameScreen& TableScript::openScreen() const {
    if (!isOpen())
        throw Error(id + " is not open");
    return *ShareScreenHandler::GetExistingScreenByTableActorId(id);
}

QStringList TableScript::logLines() const {
    QStringList lines;
    for (const QString& line : dynamic_cast<TableScreen&>(openScreen()).log.systemLines())
        lines << parseMarkup(line).text.trimmed();
    return lines;
}

void TableScript::dealIn(int handId) const {
    std::map<int, double> chips;
    // The chips are keyed by user id, not by seat.
    for (const auto& [seat, player] : seating)
        chips[player["userId"].toInt()] = player["chips"].toDouble();
    send("gameStart", QJsonArray{handId, settings});
    send("playerChips", byUser(chips));
}

} // namespace vx
