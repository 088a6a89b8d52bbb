#pragma once

#include "practice-server/tables/Table.h"

namespace vx::practice {

/// A tournament to look at, register for and play. Its start time keeps moving ahead until a person registers; then
/// it starts shortly after, with bots in the seats that are left, and plays on its own tables with rising blinds until
/// one player has all the chips. It pays the best places from the entry fees.
class Tournament final : public TableHost {
public:
    Tournament(House& house, Game game, int number, QString roomId);

    QString actorId() const { return config.actorId(); }
    QJsonObject describe() const;
    /// Its item of a `miniTableUpdate`.
    QJsonObject headCount() const;
    /// The fees taken less the prizes paid.
    Money feesHeld() const { return held; }
    Table* tableNamed(const QString& actorId) const;
    void reconnect(Account& account) const;
    void connectionLost(Account& account) const;

    /// Answers a request of the scope `Tournament`.
    void handle(Account& account, const Request& request);

    /// Once the winner is known.
    Signal<> finished;

private:
    enum class State { Registering, Running, Finished };

    /// Both return the reason for a refusal, or nothing.
    QString enter(Account& account, int optionId);
    QString withdraw(Account& account);
    void answer(const Account& account, const QString& type, const QString& failure) const;

    QDateTime startTime() const;
    void planStart();
    void start();
    void raiseLevel();
    void betweenHands(Table& table) override;
    void knockOut(Table& table);
    /// Moves the table's players to the others when they have room for them and it is short or one too many.
    void balance(Table& table);
    void place(Table& table, Account& player);
    Money prizeOf(int place) const;
    void finish();
    /// The people who have entered.
    std::vector<Account*> people() const;
    void tellPeople(const QJsonObject& envelope) const;

    QJsonObject prizePool() const;
    QJsonObject entrantList() const;

    House& house;
    QString roomId;
    /// The stakes of the level that is played.
    TableConfig config;
    QDateTime opened;
    State state = State::Registering;
    std::vector<Account*> entrants;
    /// Those who still have chips, and those who have been placed, by place.
    std::vector<Account*> playing;
    std::map<const Account*, int> places;
    std::vector<std::unique_ptr<Table>> tables;
    std::size_t level = 0;
    Money pool = 0;
    Money held = 0;
    QDateTime plannedStart;
    Lifetime starting;
    Lifetime levelClock;
};

} // namespace vx::practice
