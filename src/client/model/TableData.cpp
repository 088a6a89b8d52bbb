/*
 * Keeps the objects behind the server's actor ids and fills them from JSON. getItemByActorId()
 * looks an id up in a registry and, on first use, makes a running table, a configuration or a
 * tournament from the kind written in the id. A full load replaces a running table's snapshot,
 * while the short lobby update sets just a player count. Seats are parsed on demand, so methods
 * that need the players go through seatedPlayersMap().
 */
#include "client/model/TableData.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/model/TesterNames.h"
#include "client/model/Tile.h"
#include "client/model/TournamentData.h"
#include "engine/base/Guard.h"
#include "engine/base/Runtime.h"
#include "engine/base/Text.h"

namespace vx {

namespace {

// The vector owns the objects and the map only points at them. Growth of the vector moves the
// unique_ptrs and not the objects, so the map's pointers stay valid.
struct Registry {
    QHash<QString, BaseTableData*> byActorId;
    std::vector<std::unique_ptr<BaseTableData>> items;
};

struct TableStandIns : TesterNames {
    TableStandIns() : TesterNames("Table") {}
};

/// Empty for an id that names no running table.
QLatin1String runningKindOf(const QString& actorId) {
    if (actorId.contains(BaseTableData::NORMAL_TABLE))
        return BaseTableData::NORMAL_TABLE;
    return actorId.contains(BaseTableData::TOURNAMENT_TABLE) ? BaseTableData::TOURNAMENT_TABLE : QLatin1String();
}

// The kind may stand anywhere in the id, and running tables are tested first:
// "NIUNIU_normalTable_160_1" makes a RealTableData.
std::unique_ptr<BaseTableData> makeItem(const QString& actorId) {
    if (!runningKindOf(actorId).isEmpty())
        return std::make_unique<RealTableData>(actorId);
    if (actorId.contains(BaseTableData::TABLE_CONFIG))
        return std::make_unique<TableConfigData>(actorId);
    if (actorId.contains(BaseTableData::TOURNAMENT))
        return std::make_unique<TournamentData>(actorId);
    return nullptr;
}

} // namespace

bool MiniLobbyTableData::loadFrom(const Json& data) {
    actorId = data["a"].text();
    noPlayers = data["n"].integer();
    state = data["s"].text();
    return true;
}

BaseTableData::BaseTableData(QString actorId, QLatin1String actorType)
    : actorId(std::move(actorId)), actorType(actorType) {}

BaseTableData* BaseTableData::getItemByActorId(const QString& actorId) {
    Registry& registry = Runtime::get<Registry>();
    if (BaseTableData* known = registry.byActorId.value(actorId))
        return known;
    std::unique_ptr<BaseTableData> item = makeItem(actorId);
    // An id of no known kind is not registered, so hasItemByActorId() stays false for it.
    if (!item)
        return nullptr;
    // Must come before the move below, which empties the local pointer.
    registry.byActorId.insert(actorId, item.get());
    return registry.items.emplace_back(std::move(item)).get();
}

bool BaseTableData::hasItemByActorId(const QString& actorId) {
    return Runtime::get<Registry>().byActorId.contains(actorId);
}

void BaseTableData::throwWrongKind(const QString& actorId) {
    throw Error("the actor id \"" + actorId + "\" names nothing of the expected kind");
}

QString BaseTableData::getGameCode(const QString& actorId) {
    return actorId.left(actorId.indexOf(CONCAT));
}

// Sections count from 0, so "NIUNIU_normalTable_160_1" gives "160" here and "1" as the table id.
QString BaseTableData::getCreatorId(const QString& actorId) {
    return actorId.section(CONCAT, 2, 2);
}

QString BaseTableData::getTableId(const QString& actorId) {
    return actorId.section(CONCAT, 3, 3);
}

QString BaseTableData::nameOr(const char* fallbackKey) const {
    if (tableInfo.displayName.isEmpty())
        return Language::Obj().text(fallbackKey);
    return ReferenceData::Obj().TranslateTableName(tableInfo.displayName);
}

RealTableData::RealTableData(const QString& actorId) : BaseTableData(actorId, runningKindOf(actorId)) {}

bool RealTableData::loadFrom(const Json& data) {
    roomCategoryId = data.required("roomCategoryId", "TableListOut (for Normal Table)").text();
    // Drops a count set by a short update, so that noPlayers() follows this snapshot again.
    refreshNoPlayers();
    dealerUserId = data["dealerUserId"].integer();
    state = data["state"].text();
    gameRecordId = data["gameRecordId"].integer();
    tilesCountLeft = data["tilesCountLeft"].integer(-1);
    tableInfo.loadFromTable(data);
    seatedPlayerCount = data["seatedPlayerCount"].number();
    // The old players go at once, while the new ones stay as JSON until seatedPlayersMap() is
    // called. Without the clear, that call would append to the old ones.
    seatedPlayers.clear();
    unreadSeats = data["seatedPlayersMap"];
    loadEach(allDiscardPile, data["allDiscardPile"], Tile::MOST_IN_A_SET);
    loadWinners(data["tableWinnerList"]);
    return true;
}

const std::vector<SeatedPlayerData>& RealTableData::seatedPlayersMap() const {
    if (unreadSeats.isAbsent())
        return seatedPlayers;
    // Taking the JSON out leaves it absent, so later calls return at the top and the seats are
    // parsed once per load.
    const Json seats = std::exchange(unreadSeats, Json());
    seatedPlayers.reserve(std::min<std::size_t>(seats.size(), SEATS_PER_TABLE));
    for (const auto& [seat, player] : seats.members()) {
        if (seatedPlayers.size() == SEATS_PER_TABLE)
            break;
        SeatedPlayerData& seated = seatedPlayers.emplace_back();
        seated.loadFrom(player);
        // The seat is the member's key and not part of the player, so loadFrom() does not set it.
        seated.serverPos = seatOf(QJsonValue(seat));
    }
    return seatedPlayers;
}

void RealTableData::loadWinners(const Json& winners) {
    tableWinnerList.clear();
    for (const Json& element : winners.items(SEATS_PER_TABLE)) {
        TableWinnerData& winner = tableWinnerList.emplace_back();
        // A winner inside a snapshot does not name its table, and loadFromObject() leaves the
        // field alone.
        winner.tableActorId = actorId;
        winner.loadFromObject(element);
    }
}

bool RealTableData::loadFromMiniData(const MiniLobbyTableData& item) {
    setNoPlayers(item.noPlayers);
    return true;
}

void RealTableData::setupFromTableCreator(const BaseTableData& creator) {
    roomCategoryId = creator.roomCategoryId;
    tableInfo.loadFrom(creator.tableInfo);
}

QString RealTableData::fullDisplayName() const {
    const QString creator = getCreatorId(actorId);
    const QString number = getTableId(actorId);
    // For creator 160 and table 1, a tournament table shows the name with id 160, then " - ", the
    // word for table and 1. A normal table shows the name, 160 and a bracketed 1.
    const QString name = isTourTable() ? Language::Obj().withId(nameOr("tournament"), creator) + " - " +
                                             Language::Obj().text("table") + ' ' + number
                                       : nameOr("table") + ' ' + creator + Language::Obj().bracketed(number);
    return GameSetting::Obj().FOR_TESTER ? Runtime::get<TableStandIns>().standInFor(name) : name;
}

bool RealTableData::hasSeatedPlayer(int userId) const {
    const auto& seated = seatedPlayersMap();
    return std::ranges::find(seated, userId, &SeatedPlayerData::userId) != seated.end();
}

// A count set since the load comes first, then the number of seated players, then the snapshot's
// own count. A snapshot count of 4 gives 4 without seats, but 2 when two players are listed.
int RealTableData::noPlayers() const {
    return reportedPlayers.value_or(seatedPlayersMap().empty() ? toInt32(seatedPlayerCount)
                                                               : int(seatedPlayersMap().size()));
}

// Adding skips an id already listed, so removing a single occurrence is enough.
void TableCreatorData::UpdateTableActorIdList(const QString& tableActorId, bool needRemove) {
    if (needRemove)
        TableActorIdList.removeOne(tableActorId);
    else if (!TableActorIdList.contains(tableActorId))
        TableActorIdList.append(tableActorId);
}

QString TableCreatorData::nameWithId(const char* fallbackKey) const {
    return Language::Obj().withId(nameOr(fallbackKey), getCreatorId(actorId));
}

bool TableConfigData::loadFrom(const Json& data) {
    roomCategoryId = data.required("roomCategoryId", "TableListOut (for Table Config)").text();
    totalPlayerCount = data["totalPlayerCount"].integer();
    tableInfo.loadFromTable(data);
    return true;
}

bool TableConfigData::loadFromMiniData(const MiniLobbyTableData& item) {
    // Written straight into the loaded field, so the next full load replaces it.
    totalPlayerCount = item.noPlayers;
    return true;
}

} // namespace vx
