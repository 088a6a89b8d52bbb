#include "practice-server/lobby/Lobby.h"

#include "practice-server/core/Wire.h"
#include "practice-server/tables/NiuniuTable.h"
#include "practice-server/tables/SolvarraTable.h"

#include <algorithm>

namespace vx::practice {
namespace {

constexpr int CASH_ROOM = 3;
constexpr int TOURNAMENT_ROOM = 7;
constexpr int FREE_ROOM = 8;
constexpr int FIRST_CONFIG = 101;
constexpr int FIRST_TOURNAMENT = 1'301;
constexpr int TABLES_PER_CONFIG = 2;
/// The head counts also tell a client that the server is still there.
constexpr auto TICK = 10s;

struct Offer {
    const char* name;
    Currency currency;
    Money stake;
    const char* colorCode;
};

constexpr auto OFFERS = std::to_array<Offer>({
    {"Bamboo Grove", Currency::Cash, 1_chips, "F8F3E6"},
    {"Lotus Pavilion", Currency::Cash, 2_chips, "F8F3E6"},
    {"Jade Hall", Currency::Cash, 10_chips, "F5E3B0"},
    {"Dragon Palace", Currency::Cash, 50_chips, "D9B66A"},
    {"Tea House", Currency::PlayMoney, 10_chips, "F8F3E6"},
    {"Lantern Garden", Currency::PlayMoney, 50_chips, "F5E3B0"},
    {"Moon Terrace", Currency::PlayMoney, 200_chips, "D9B66A"},
});

std::unique_ptr<Table> newTable(House& house, const TableConfig& config, int number) {
    if (config.game == Game::Niuniu)
        return std::make_unique<NiuniuTable>(house, config, number);
    return std::make_unique<SolvarraTable>(house, config, number);
}

} // namespace

Lobby::Lobby(House& house) : house(house) {
    for (const Game game : GAMES) {
        furnish(openRoom(game, CASH_ROOM, "normal"), Currency::Cash);
        Room& hall = openRoom(game, TOURNAMENT_ROOM, "tournament");
        const int number = FIRST_TOURNAMENT + static_cast<int>(tournaments.size());
        hall.tournament = &tournaments.emplace_back(house, game, number, hall.id);
        furnish(openRoom(game, FREE_ROOM, "free"), Currency::PlayMoney);
    }
    tick();
    house.pace.clock.every(lifetime, TICK, [this] { tick(); });
}

Lobby::Room& Lobby::openRoom(Game game, int number, const QString& name) {
    return rooms.emplace_back(Room{game, QString("%1_room%2").arg(gameCode(game)).arg(number), name});
}

void Lobby::furnish(Room& room, Currency currency) {
    for (const Offer& offer : OFFERS) {
        if (offer.currency != currency)
            continue;
        const int number = FIRST_CONFIG + static_cast<int>(configs.size());
        configs.push_back({room.game, number, room.id, offer.name, offer.colorCode, currency, offer.stake});
        room.configs.push_back(&configs.back());
        for (int table = 1; table <= TABLES_PER_CONFIG; ++table)
            room.tables.push_back(tables.emplace_back(newTable(house, configs.back(), table)).get());
    }
}

void Lobby::handle(Account& account, const Request& request) {
    if (!route(account, request))
        account.tell(message("errorMessage", "illegalOperation"));
}

bool Lobby::route(Account& account, const Request& request) {
    const QString name = request.text(1);
    if (request.scope() == Scope::Table) {
        const auto table = std::ranges::find(tables, name, &Table::actorId);
        if (table != tables.end())
            (*table)->handle(account, request);
        return table != tables.end();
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
    for (Room& other : rooms)
        other.visitors.erase(&account);
    room->visitors.insert(&account);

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
    if (room->tournament)
        items.append(room->tournament->describe());
    account.tell(message("tableListOut", QJsonObject{{"roomCategoryId", roomId}, {"items", items}}));
    return true;
}

bool Lobby::offerTable(const Account& account, const QString& configId) const {
    // With no room at any of them, the player is sent to the first to watch or play on.
    const Table* best = nullptr;
    for (const auto& table : tables) {
        if (table->config().actorId() == configId &&
            (!best || (!best->hasRoomFor(account) && table->hasRoomFor(account))))
            best = table.get();
    }
    if (best)
        account.tell(message("availableTable", QJsonArray{configId, best->actorId()}));
    return best != nullptr;
}

void Lobby::offerTournaments(const Account& account, int ticketId) const {
    QJsonArray items;
    for (const Tournament& tournament : tournaments) {
        QJsonObject item = tournament.describe();
        item["displayName"] = Account::TICKET_NAME;
        if (ticketId == Account::TICKET_ID)
            items.append(item);
    }
    account.tell(message("tournamentInfoForTicket", QJsonObject{{"ticketId", ticketId}, {"items", items}}));
}

void Lobby::reconnect(Account& account) {
    for (const auto& table : tables)
        table->reconnect(account);
}

void Lobby::connectionLost(Account& account) {
    for (Room& room : rooms)
        room.visitors.erase(&account);
    for (const auto& table : tables)
        table->connectionLost(account);
}

Money Lobby::moneyOutsideWallets() const {
    Money sum = 0;
    for (const auto& table : tables)
        sum += table->moneyOnTable();
    for (const Tournament& tournament : tournaments)
        sum += tournament.feesHeld();
    return sum;
}

int Lobby::playerCount(const Room& room, const TableConfig& config) {
    int count = 0;
    for (const Table* table : room.tables)
        count += &table->config() == &config ? table->playerCount() : 0;
    return count;
}

void Lobby::tellHeadCounts(const Room& room) {
    QJsonArray items;
    for (const TableConfig* config : room.configs)
        items.append(QJsonObject{{"a", config->actorId()}, {"n", playerCount(room, *config)}});
    for (const Table* table : room.tables)
        items.append(QJsonObject{{"a", table->actorId()}, {"n", table->playerCount()}});
    if (room.tournament)
        items.append(room.tournament->headCount());
    for (const Account* visitor : room.visitors)
        visitor->tell(message("miniTableUpdate", QJsonObject{{"catId", room.id}, {"items", items}}));
}

void Lobby::tick() {
    for (const auto& table : tables)
        table->moveBots();
    for (const Room& room : rooms) {
        if (!room.visitors.empty())
            tellHeadCounts(room);
    }
}

} // namespace vx::practice
