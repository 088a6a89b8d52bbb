#pragma once

#include "practice-server/House.h"
#include "practice-server/tables/Seat.h"

#include <array>
#include <memory>
#include <set>

namespace vx::practice {

class Table;

/// Runs the tables of a tournament: their chips are its own, and it alone seats and unseats their players.
class TableHost {
public:
    virtual ~TableHost() = default;
    /// The table rests between two hands. The host may take its players away, and does so once they have too few
    /// chips for the next one.
    virtual void betweenHands(Table& table) = 0;
};

/// What the tables of both games share: spectators, seats, buying in, sitting out, leaving, bots that come and go, and
/// the round from count-down to results. A game supplies the hand itself. Hands are dealt only while somebody looks on.
class Table {
public:
    Table(House& house, const TableConfig& config, int number);
    /// A tournament's table, which plays whenever it has two players.
    Table(House& house, const TableConfig& config, int number, TableHost& host);
    virtual ~Table() = default;

    const QString& actorId() const { return actorId_; }
    const TableConfig& config() const { return config_; }
    QJsonObject snapshot() const;
    int playerCount() const;
    /// Whether this player could sit down here now.
    bool hasRoomFor(const Account& account) const;
    bool hasFreeSeat() const { return !freePositions().empty(); }
    Money moneyOnTable() const;

    /// Answers a request of the scope `Table`.
    void handle(Account& account, const Request& request);
    void connectionLost(Account& account);
    /// Brings a player who still has a seat back to it.
    void reconnect(Account& account);

    /// Seats the first bots, and on later calls now and then lets one come or go.
    void moveBots();

    // For the host of a tournament's table.
    /// Seats the player at a free place with the chips, and tells the table.
    void seatEntrant(Account& account, Money chips);
    /// Takes the player's seat away, and gives back its chips.
    Money unseat(const Account& account);
    /// Counts down to the first hand, unless one is on its way already.
    void open();
    /// The chips of each player, in seat order.
    std::vector<std::pair<Account*, Money>> stacks() const;

protected:
    /// Starts the hand of `players()`, which goes on until the game calls `finishHand`.
    virtual void playHand() = 0;
    /// Takes a request that belongs to the game; false when it is not allowed now.
    virtual bool handleMove(Account& account, const Request& request) = 0;
    /// A player has left the running hand.
    virtual void playerDeparted(Seat& seat) = 0;
    /// Repeats to one viewer what a snapshot does not say about the running hand. What it says already must not be
    /// said again: a client draws the chips of a Niuniu seat from the snapshot with its bet taken off, and a
    /// `playerChips` would put the bet back.
    virtual void catchUp(Account& viewer) = 0;
    virtual void describeHand(QJsonObject& table) const = 0;
    virtual void describePlayer(const Seat& seat, QJsonObject& player) const = 0;

    /// The end of a hand for one player, whose `chips` are already settled.
    struct Outcome {
        Groups hand;
        Money fromPot = 0;
        bool mucked = false;
    };
    void finishHand(const std::map<const Seat*, Outcome>& outcomes, Seconds resultsPause);

    /// The seats dealt into the running hand, in seat order.
    const std::vector<Seat*>& players() const { return players_; }
    /// The account's seat if it is dealt into the running hand.
    Seat* playerOf(const Account& account) const;

    void broadcast(const QString& code, const QJsonValue& content) const;
    void tell(const Account& account, const QString& code, const QJsonValue& content) const;
    void tell(const Seat& seat, const QString& code, const QJsonValue& content) const;

    /// Begins the table's next step, which replaces the one before together with its thinking bots.
    void wait(Seconds span, std::function<void()> next);
    int secondsLeft() const;
    /// Lets a bot move after a moment's thought, if the step lasts that long.
    void think(std::function<void()> move);

    Random& random() const { return house.random; }
    /// The stacks of those who are still in the hand.
    QJsonObject chipsOfPlayers() const;

    Seat* dealer = nullptr;

private:
    enum class Stage { Resting, CountingDown, Playing, ShowingResults };

    struct Range {
        Money lowest;
        Money highest;
    };

    // Seating, in TableSeating.cpp.
    Seat* seatOf(const Account& account) const;
    std::vector<Seat*> visibleSeats() const;
    std::vector<int> freePositions() const;
    QJsonObject describeSeat(const Seat& seat) const;
    Range buyInRange(const Account& account) const;
    void offerBuyIn(const Account& account) const;
    bool mayBuyIn(const Account& account, Wallet wallet, Money amount) const;
    void join(Account& account, Money amount, int position, const QString& walletName);
    Seat& seat(Account& account, int position, Wallet wallet, Money amount);
    /// The faces of those seated here and of those who look on.
    std::set<int> facesInSight() const;
    /// Sends away a cash table's bot that wears the person's face before he sees it.
    void makeWayForFace(const Account& person);
    void announce(const Seat& seat) const;
    void rebuy(Seat& seat, Money amount);
    void sitOut(Seat& seat);
    void comeBack(Seat& seat);
    void standUp(Seat& seat);
    void cashOut(Seat& seat);
    void moveChips(Seat& seat, Money amount, const QString& remark);
    Money botBuyIn() const;
    void seatBot();

    bool handleSeated(Seat& seat, const Request& request);
    void watch(Account& account);
    void stopWatching(Account& account);
    void bringUpToDate(Account& viewer);
    void refuse(const Account& account, const QString& reason) const;

    void countDown();
    void startHand();
    void clearTable();

    bool isCashTable() const { return host == nullptr; }

    House& house;
    const TableConfig& config_;
    TableHost* host = nullptr;
    QString actorId_;
    std::array<std::unique_ptr<Seat>, SEAT_COUNT> seats;
    /// The people who have this table open, seated or not.
    std::vector<Account*> viewers;

    Stage stage = Stage::Resting;
    std::vector<Seat*> players_;
    int handId = 0;
    QDateTime handStart;
    Seconds stepEnd{};
    Lifetime step;
};

} // namespace vx::practice
