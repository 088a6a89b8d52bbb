/*
 * Reads the lobby's messages and keeps the list of tables for each room. The table objects belong
 * to a registry keyed by actor id; the lists here only point to them, so loading a message changes
 * the object that other holders see too. Whole lists, single rows and the map of all rooms go
 * through `loadItems`, which rebuilds the list, its index and the default table together. The join
 * and reconnect messages load their table through the same registry.
 */
#include "client/protocol/LobbyMessages.h"

#include "client/model/TournamentData.h"

namespace vx {

namespace {

constexpr const char* TABLE_LIST = "TableListOut";
constexpr int DEFAULT_TABLE_HAND_SIZE = 7;

bool hasHigherBuyIn(const BaseTableData& table, const BaseTableData& other) {
    return table.tableInfo.maxBuyInAmount > other.tableInfo.maxBuyInAmount;
}

// A table that is no tournament is never better, and a tournament beats any table that is not one.
// Two tournaments are ordered by `compareTo`.
bool hasHigherFee(const BaseTableData& table, const BaseTableData& other) {
    const auto* tournament = dynamic_cast<const TournamentData*>(&table);
    const auto* otherTournament = dynamic_cast<const TournamentData*>(&other);
    return tournament && (!otherTournament || tournament->compareTo(*otherTournament) > 0);
}

} // namespace

bool P2pGameListData::loadFrom(const Json& content) {
    codeList.clear();
    for (const Json& game : content.items())
        codeList.append(game["code"].text());
    return true;
}

bool RoomListData::loadFrom(const Json& content) {
    loadEach(list, content);
    return true;
}

bool MiniTableUpdateData::loadFrom(const Json& content) {
    roomCategoryId = content["catId"].text();
    loadEach(items, content["items"]);
    return true;
}

bool TableListOutData::loadFrom(const Json& content) {
    const Json tables = content.required("items", TABLE_LIST);
    // Both required fields are fetched before `loadItems` starts to clear the old list.
    loadItems(content.required("roomCategoryId", TABLE_LIST), tables.items());
    return true;
}

// Takes the tables by value because the loop moves each element out. The default is cleared first
// and chosen last, since the choice compares values that are known only once every table is
// loaded.
void TableListOutData::loadItems(const Json& room, std::vector<Json> tables) {
    roomCategoryId = room.text();
    defaultJoininTable = nullptr;
    items_.clear();
    byActorId.clear();
    items_.reserve(tables.size());
    byActorId.reserve(std::ssize(tables));
    for (Json& element : tables) {
        const Json description = Json::indexed(std::move(element));
        // The registry hands out the object for this id, and the description is then loaded into
        // it, so pointers held elsewhere stay good.
        auto& table = BaseTableData::requireItem<BaseTableData>(description["actorId"].text());
        table.loadFrom(description);
        append(table);
    }
    defaultJoininTable = chooseDefaultTable();
}

void TableListOutData::append(BaseTableData& table) {
    // The list keeps the order and the hash finds a table by id; whatever changes one must change
    // the other.
    items_.push_back(&table);
    byActorId.insert(table.actorId, &table);
}

BaseTableData* TableListOutData::chooseDefaultTable() const {
    const RoomIds& rooms = RoomIds::Obj();
    const bool ofTables = roomCategoryId == rooms.normal || roomCategoryId == rooms.free;
    // Rooms of tables are judged by buy-in, sit-and-go and tournament rooms by fee; a room of
    // another kind has no default.
    if (!ofTables && roomCategoryId != rooms.sitAndGo && roomCategoryId != rooms.tournament)
        return nullptr;

    const auto isBetter = ofTables ? hasHigherBuyIn : hasHigherFee;
    BaseTableData* best = nullptr;
    for (BaseTableData* table : items_) {
        // Only tables with a hand size of 7 compete. The comparison is strict, so the first of
        // equals wins: with buy-ins of 50, 200 and 200 it is the second table. With no table of
        // that size the result is null.
        if (table->tableInfo.playerHandSize == DEFAULT_TABLE_HAND_SIZE && (!best || isBetter(*table, *best)))
            best = table;
    }
    return best;
}

void TableListOutData::addReplaceRemoveTable(BaseTableData* table, bool remove) {
    if (!table)
        return;
    // The registry has one object for an id, so a table that is already listed is its own replacement.
    const bool listed = byActorId.contains(table->actorId);
    // `take` removes the index entry and returns the pointer that is then erased from the list.
    // The table object itself is not destroyed.
    if (remove && listed)
        std::erase(items_, byActorId.take(table->actorId));
    else if (!remove && !listed)
        append(*table);
}

// Items whose id is not listed are skipped. The result follows the order of the update, not that
// of the list.
std::vector<BaseTableData*> TableListOutData::apply(const MiniTableUpdateData& update) {
    std::vector<BaseTableData*> updated;
    for (const MiniLobbyTableData& item : update.items) {
        if (BaseTableData* table = getTable(item.actorId)) {
            table->loadFromMiniData(item);
            updated.push_back(table);
        }
    }
    return updated;
}

bool SingleTableData::loadFrom(const Json& content) {
    // The description comes either first in an array of two or more, or as the content itself; a
    // second element tells which. The room's id is read from the description, as there is no list
    // around it.
    const Json description = content[1].exists() ? content[0] : content;
    loadItems(description.required("roomCategoryId", TABLE_LIST), {description});
    return true;
}

bool TableListOutsData::loadFrom(const Json& data) {
    const Json rooms = data["itemMap"];
    // Leaves before clearing, so an answer without the map keeps the earlier lists.
    if (!rooms.exists())
        return false;
    itemMap.clear();
    // Wraps each room in the shape of a single list message, so that the same `loadFrom` reads
    // both.
    for (const auto& [roomId, items] : rooms.members())
        itemMap[roomId].loadFrom(QJsonObject{{"roomCategoryId", roomId}, {"items", items.raw()}});
    return true;
}

TableListOutData* TableListOutsData::listOf(const QString& roomId) {
    const auto room = itemMap.find(roomId);
    return room == itemMap.end() ? nullptr : &room->second;
}

BaseTableData* TableListOutsData::getTable(const QString& roomId, const QString& actorId) {
    const TableListOutData* list = listOf(roomId);
    return list ? list->getTable(actorId) : nullptr;
}

BaseTableData* TableListOutsData::getDefaultJoininTable(const QString& roomId) {
    const TableListOutData* list = listOf(roomId);
    return list ? list->defaultJoininTable : nullptr;
}

bool AvailableTableData::loadFrom(const Json& content) {
    tableConfigActorId = content[0].text();
    tableActorId = content[1].text();
    return true;
}

// The id is the second element and the description the first, so the table is looked up before it
// is loaded.
bool TableJoinSuccessData::loadFrom(const Json& content) {
    tableActorId = content[1].text();
    realTable = &BaseTableData::requireItem<RealTableData>(tableActorId);
    return realTable->loadFrom(content[0]);
}

bool TableReconnectMessageData::loadFrom(const Json& content) {
    tableActorId = content[1].text();
    realTableData = &BaseTableData::requireItem<RealTableData>(tableActorId);
    // The first element is itself a pair, of the table and the player's hand. The table is loaded
    // first, and its game code then decides which hand is filled; for other games both stay as
    // they were.
    realTableData->loadFrom(content[0][0]);

    const QString gameCode = realTableData->gameCode();
    if (gameCode == BaseTableData::GAMECODE_VTRX)
        handTileValues = handOf(content[0][1]);
    else if (gameCode == BaseTableData::GAMECODE_NIUNIU)
        handCardValues = handOf(content[0][1]);
    return true;
}

bool AnnouncementMessageData::loadFrom(const Json& content) {
    items.clear();
    for (const char* kind : {"SYSTEM", "NORMAL"}) {
        for (const Json& item : content["announcementMap"][kind].items())
            items.push_back({item["title"].text(), item["content"].text()});
    }
    return true;
}

bool InstantMessageData::loadFrom(const Json& content) {
    text = content.text();
    return true;
}

} // namespace vx
