#pragma once

#include "practice-server/lobby/Tournament.h"
#include "practice-server/tables/Table.h"

namespace vx::practice {

/// The rooms of both games with their tables and tournaments. It hands each request to the one that it names, and
/// keeps the head counts of a room fresh for those who are in it.
class Lobby {
public:
    explicit Lobby(House& house);

    /// Answers a request of the scopes `Lobby`, `Tournament` and `Table`.
    void handle(Account& account, const Request& request);
    void reconnect(Account& account);
    void connectionLost(Account& account);

    Money moneyOutsideWallets() const;

private:
    struct Room {
        Game game;
        QString id;
        QString name;
        std::vector<const TableConfig*> configs;
        std::vector<Table*> tables;
        /// The one that is open, and those that are over but still listed.
        Tournament* tournament = nullptr;
        std::vector<const Tournament*> finished;
        std::set<const Account*> visitors;
    };

    Room& openRoom(Game game, int number, const QString& name);
    void furnish(Room& room, Currency currency);

    /// False when the request names something that does not exist.
    bool route(Account& account, const Request& request);
    bool listRooms(const Account& account, const QString& code) const;
    bool enterRoom(const Account& account, const QString& roomId);
    bool offerTable(const Account& account, const QString& configId);
    Table& openTable(const TableConfig& config);
    void offerTournaments(const Account& account, int ticketId) const;

    void openTournament(Room& room);
    Table* tableNamed(const QString& actorId) const;

    /// Tells the room's visitors and the tournament's observers how it stands now.
    static void tellWatchers(const Room& room, const Tournament& tournament);
    static std::vector<const Tournament*> listedTournaments(const Room& room);
    static int playerCount(const Room& room, const TableConfig& config);
    static void tellHeadCounts(const Room& room);
    void tick();

    House& house;
    std::deque<Room> rooms;
    std::deque<TableConfig> configs;
    std::vector<std::unique_ptr<Table>> tables;
    std::deque<Tournament> tournaments;
    Lifetime lifetime;
};

} // namespace vx::practice
