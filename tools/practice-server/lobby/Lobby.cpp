/*
 * Sets up three rooms for each game, fills them with tables and tournaments, and passes each
 * request to the table, tournament or lobby answer it names. Rooms, configs and tournaments live
 * in deques that only grow at the end, so the pointers and references held between them and in
 * callbacks stay valid. A tournament that finishes opens its successor, and a quick start opens
 * another table when none has a seat. A regular tick moves the bots and then sends head counts to
 * the visitors of each room.
 */
#include "practice-server/lobby/Lobby.h"

#include "practice-server/core/Wire.h"
#include "practice-server/tables/NewTable.h"

#include <algorithm>

namespace vx::practice {
namespace {

// Room numbers become part of a room's id, as in "NIUNIU_room3".
constexpr int CASH_ROOM = 3;
constexpr int TOURNAMENT_ROOM = 7;
constexpr int FREE_ROOM = 8;
// Configs and tournaments are numbered across both games, counting up from these values.
constexpr int FIRST_CONFIG = 101;
constexpr int FIRST_TOURNAMENT = 1'301;
constexpr int TABLES_PER_CONFIG = 2;
/// The head counts also tell a client that the server is still there.
constexpr auto TICK = 10s;
/// How long a finished tournament stays listed beside the next one, so that its ranking can be looked at.
constexpr auto FINISHED_LISTED = 5min;

struct Offer {
    const char* name;
    Currency currency;
    Money stake;
    const char* colorCode;
};

// Both games get every row. With four cash and three play money rows, the first game takes configs
// 101 to 107 and the second 108 to 114.
constexpr auto OFFERS = std::to_array<Offer>({
    {"Bamboo Grove", Currency::Cash, 1_chips, "F8F3E6"},
    {"Lotus Pavilion", Currency::Cash, 2_chips, "F8F3E6"},
    {"Jade Hall", Currency::Cash, 10_chips, "F5E3B0"},
    {"Dragon Palace", Currency::Cash, 50_chips, "D9B66A"},
    {"Tea House", Currency::PlayMoney, 10_chips, "F8F3E6"},
    {"Lantern Garden", Currency::PlayMoney, 50_chips, "F5E3B0"},
    {"Moon Terrace", Currency::PlayMoney, 200_chips, "D9B66A"},
});

} // namespace

Lobby::Lobby(House& house) : house(house) {
    for (const Game game : GAMES) {
        furnish(openRoom(game, CASH_ROOM, "normal"), Currency::Cash);
        openTournament(openRoom(game, TOURNAMENT_ROOM, "tournament"));
        furnish(openRoom(game, FREE_ROOM, "free"), Currency::PlayMoney);
    }
    // The first tick runs at once, so that the tables need not wait a whole interval for their
    // first moveBots().
    tick();
    house.pace.clock.every(lifetime, TICK, [this] { tick(); });
}

Lobby::Room& Lobby::openRoom(Game game, int number, const QString& name) {
    return rooms.emplace_back(Room{game, QString("%1_room%2").arg(gameCode(game)).arg(number), name});
}

// Opens the room's next tournament and makes it the current one. Tournaments are never removed
// from the list, so its size gives an unused number: the two opened at the start get 1301 and
// 1302, the next one 1303.
void Lobby::openTournament(Room& room) {
    const int number = FIRST_TOURNAMENT + static_cast<int>(tournaments.size());
    Tournament& tournament = tournaments.emplace_back(house, room.game, number, room.id);
    room.tournament = &tournament;
    tournament.changed.connect(lifetime, [&room, &tournament] { tellWatchers(room, tournament); });
    // The next one opens as soon as one is over, beside it.
    tournament.finished.connect(lifetime, [this, &room, &tournament] {
        // The finished one is listed before its successor replaces it in room.tournament, so it
        // does not drop out of the room's list. The message below then describes the successor,
        // because openTournament() has already switched the pointer.
        room.finished.push_back(&tournament);
        openTournament(room);
        for (const Account* visitor : room.visitors)
            visitor->tell(message("tableCreate", room.tournament->describe()));
        // This ends only the listing. The tournament itself stays in the deque, so requests that
        // name it still reach it. The delay runs on the plain clock and is not shortened by the
        // server's speed.
        house.pace.clock.after(lifetime, FINISHED_LISTED, [&room, &tournament] {
            std::erase(room.finished, &tournament);
            for (const Account* visitor : room.visitors)
                visitor->tell(message("tableRemove", tournament.describe()));
        });
    });
}

// Gives the room one config for each offer in its currency, and opens the first tables of each.
void Lobby::furnish(Room& room, Currency currency) {
    for (const Offer& offer : OFFERS) {
        if (offer.currency != currency)
            continue;
        const int number = FIRST_CONFIG + static_cast<int>(configs.size());
        configs.push_back({room.game, number, room.id, offer.name, offer.colorCode, currency, offer.stake});
        // The room and its tables refer to the stored config, not to a copy, because configs are
        // later told apart by address.
        room.configs.push_back(&configs.back());
        for (int table = 1; table <= TABLES_PER_CONFIG; ++table)
            room.tables.push_back(tables.emplace_back(newTable(house, configs.back(), table)).get());
    }
}

void Lobby::handle(Account& account, const Request& request) {
    if (!route(account, request))
        account.tell(message("errorMessage", "illegalOperation"));
}

// True means that the named target was found or the request was answered here. A table or
// tournament that is found deals with any refusal itself, so the general error goes out only for
// unknown names and verbs.
bool Lobby::route(Account& account, const Request& request) {
    const QString name = request.text(1);
    if (request.scope() == Scope::Table) {
        Table* table = tableNamed(name);
        if (table)
            table->handle(account, request);
        return table != nullptr;
    }
    if (request.scope() == Scope::Tournament) {
        const auto tournament = std::ranges::find(tournaments, name, &Tournament::actorId);
        if (tournament != tournaments.end())
            tournament->handle(account, request);
        return tournament != tournaments.end();
    }
    switch (request.verb()) {
    case Verb::JoinP2PGame:
        return listRooms(account, name);
    case Verb::JoinRoomCategory:
        return enterRoom(account, name);
    case Verb::JoinTableConfig:
        return offerTable(account, name);
    case Verb::RequestTournamentInfoForTicket:
        offerTournaments(account, request.integer(1));
        return true;
    default:
        return false;
    }
}

// An unknown game code matches no room. The empty list is then not sent, and the caller reports an
// error instead.
bool Lobby::listRooms(const Account& account, const QString& code) const {
    QJsonArray list;
    for (const Room& room : rooms) {
        if (gameCode(room.game) == code)
            list.append(QJsonObject{
                {"id", room.id}, {"name", room.name}, {"displayName", room.name}, {"categories", QJsonArray()}});
    }
    if (!list.isEmpty())
        account.tell(message("roomList", list));
    return !list.isEmpty();
}

bool Lobby::enterRoom(const Account& account, const QString& roomId) {
    const auto room = std::ranges::find(rooms, roomId, &Room::id);
    if (room == rooms.end())
        return false;
    // An account visits one room at a time, so that it gets the updates of a single room. An
    // unknown room id has returned above and leaves the earlier visit as it was.
    for (Room& other : rooms)
        other.visitors.erase(&account);
    room->visitors.insert(&account);

    // Configs, tables and tournaments travel in one list, in the same order as the head counts
    // that follow later.
    QJsonArray items;
    for (const TableConfig* config : room->configs) {
        items.append(QJsonObject{
            {"actorId", config->actorId()},
            {"roomCategoryId", roomId},
            {"tableInfo", config->tableInfo()},
            {"totalPlayerCount", playerCount(*room, *config)},
        });
    }
    for (const Table* table : room->tables)
        items.append(table->snapshot());
    for (const Tournament* tournament : listedTournaments(*room))
        items.append(tournament->describe());
    account.tell(message("tableListOut", QJsonObject{{"roomCategoryId", roomId}, {"items", items}}));
    return true;
}

// Looks among the lobby's own tables first and then asks each tournament, since tournaments keep
// theirs to themselves. Null when nobody knows the id.
Table* Lobby::tableNamed(const QString& actorId) const {
    const auto table = std::ranges::find(tables, actorId, &Table::actorId);
    if (table != tables.end())
        return table->get();
    for (const Tournament& tournament : tournaments) {
        if (Table* played = tournament.tableNamed(actorId))
            return played;
    }
    return nullptr;
}

bool Lobby::offerTable(const Account& account, const QString& configId) {
    const auto config = std::ranges::find(configs, configId, &TableConfig::actorId);
    if (config == configs.end())
        return false;
    std::vector<const Table*> ofConfig;
    for (const auto& table : tables) {
        // Compared by address, which works because the tables opened for a config were handed the
        // one stored in configs.
        if (&table->config() == &*config)
            ofConfig.push_back(table.get());
    }
    // A quick start never ends at a full table: when all are taken, another one is opened. A player who sits at all
    // that have a seat left is sent to one of them, to watch.
    const auto free = std::ranges::find_if(ofConfig, [&](const Table* table) { return table->hasRoomFor(account); });
    const auto open = std::ranges::find_if(ofConfig, &Table::hasFreeSeat);
    const Table* offered = free != ofConfig.end() ? *free : open != ofConfig.end() ? *open : &openTable(*config);
    account.tell(message("availableTable", QJsonArray{configId, offered->actorId()}));
    return true;
}

// Adds a table to a config and shows it to the room. It runs before offerTable() answers, so a
// player in that room hears of the table before being sent to it.
Table& Lobby::openTable(const TableConfig& config) {
    // Not checked for a miss, because furnish() copied every config's room id from an existing
    // room.
    Room& room = *std::ranges::find(rooms, config.roomId, &Room::id);
    const auto isOfConfig = [&](const Table* each) { return &each->config() == &config; };
    // Counted before the new table is added: with two tables of this config the next is number 3.
    const int number = 1 + static_cast<int>(std::ranges::count_if(room.tables, isOfConfig));
    Table& table = *room.tables.emplace_back(tables.emplace_back(newTable(house, config, number)).get());
    // Comes before the snapshot, so that visitors see the table as the bots left it.
    table.moveBots();
    for (const Account* visitor : room.visitors)
        visitor->tell(message("tableCreate", table.snapshot()));
    return table;
}

// Offers the open tournament of each room that has one. Any other ticket id is still answered,
// with an empty list.
void Lobby::offerTournaments(const Account& account, int ticketId) const {
    QJsonArray items;
    for (const Room& room : rooms) {
        if (!room.tournament || ticketId != Account::TICKET_ID)
            continue;
        QJsonObject item = room.tournament->describe();
        // Changes only this description, so the tournament keeps its own name elsewhere.
        item["displayName"] = Account::TICKET_NAME;
        items.append(item);
    }
    account.tell(message("tournamentInfoForTicket", QJsonObject{{"ticketId", ticketId}, {"items", items}}));
}

// Every table and tournament is asked, as the lobby keeps no record of where an account plays.
void Lobby::reconnect(Account& account) {
    for (const auto& table : tables)
        table->reconnect(account);
    for (const Tournament& tournament : tournaments)
        tournament.reconnect(account);
}

// The account is taken out of the rooms first, so it no longer counts as a visitor for any message
// that the tables or tournaments set off.
void Lobby::connectionLost(Account& account) {
    for (Room& room : rooms)
        room.visitors.erase(&account);
    for (const auto& table : tables)
        table->connectionLost(account);
    for (Tournament& tournament : tournaments)
        tournament.connectionLost(account);
}

// Sums what lies on the tables and the fees that tournaments hold. Finished tournaments are asked
// too, since they stay in the deque.
Money Lobby::moneyOutsideWallets() const {
    Money sum = 0;
    for (const auto& table : tables)
        sum += table->moneyOnTable();
    for (const Tournament& tournament : tournaments)
        sum += tournament.feesHeld();
    return sum;
}

void Lobby::tellWatchers(const Room& room, const Tournament& tournament) {
    // Merging into a set makes sure that someone who is in the room and also observes the
    // tournament is told once.
    std::set<const Account*> watchers = room.visitors;
    watchers.insert(tournament.observers().begin(), tournament.observers().end());
    for (const Account* watcher : watchers)
        watcher->tell(message("tournamentLobbyUpdate", tournament.describe()));
}

// Finished tournaments come first, in the order they ended, and the open one last.
std::vector<const Tournament*> Lobby::listedTournaments(const Room& room) {
    std::vector<const Tournament*> listed(room.finished.begin(), room.finished.end());
    if (room.tournament)
        listed.push_back(room.tournament);
    return listed;
}

// Adds up the players at the room's tables of this config: tables with 3 and 2 players give 5.
int Lobby::playerCount(const Room& room, const TableConfig& config) {
    int count = 0;
    for (const Table* table : room.tables)
        count += &table->config() == &config ? table->playerCount() : 0;
    return count;
}

// Builds the list once and sends the same one to every visitor. A config's entry covers all its
// tables, which follow with their own counts.
void Lobby::tellHeadCounts(const Room& room) {
    QJsonArray items;
    for (const TableConfig* config : room.configs)
        items.append(QJsonObject{{"a", config->actorId()}, {"n", playerCount(room, *config)}});
    for (const Table* table : room.tables)
        items.append(QJsonObject{{"a", table->actorId()}, {"n", table->playerCount()}});
    for (const Tournament* tournament : listedTournaments(room))
        items.append(tournament->headCount());
    for (const Account* visitor : room.visitors)
        visitor->tell(message("miniTableUpdate", QJsonObject{{"catId", room.id}, {"items", items}}));
}

// Bots move before anything is counted, so the numbers sent are current. Rooms without visitors
// are skipped, but their bots still move.
void Lobby::tick() {
    for (const auto& table : tables)
        table->moveBots();
    for (const Room& room : rooms) {
        if (!room.visitors.empty())
            tellHeadCounts(room);
    }
}

} // namespace vx::practice
