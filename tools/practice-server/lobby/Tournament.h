#pragma once

#include "practice-server/tables/Table.h"

#include <deque>
#include <set>

namespace vx::practice {

/// A tournament to look at, register for and play. It is planned to start a few minutes after it opens; a person's
/// registration brings the start forward to shortly after, and a start that finds nobody registered is put off by as
/// much again. It starts with bots in the seats that are left, and plays on its own tables with rising blinds until one
/// player has all the chips. It pays the best places from the entry fees.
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
    void connectionLost(Account& account);

    /// Answers a request of the scope `Tournament`.
    void handle(Account& account, const Request& request);

    /// Those who have the tournament open, and are told of its changes.
    const std::set<const Account*>& observers() const { return observers_; }

    /// Its start has moved, or it has started or finished: those who look at it have to be told.
    Signal<> changed;
    /// Once the winner is known, after `changed`.
    Signal<> finished;

private:
    enum class State { Registering, Running, Finished };

    /// Both return the reason for a refusal, or nothing.
    QString enter(Account& account, int optionId);
    QString withdraw(Account& account);
    /// Enters bots in turn until the field has that size, each with a face that nobody in it wears.
    void enterBots(std::size_t fieldSize);
    void answer(const Account& account, const QString& type, const QString& failure) const;

    /// Moves the start to that span of play from now.
    void planStart(Seconds span);
    Seconds timeToStart() const;
    void startOrPutOff();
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
    /// The stakes of each table, which take up a raised level with their next hand.
    std::deque<TableConfig> tableConfigs;
    std::size_t level = 0;
    Money pool = 0;
    Money held = 0;
    QDateTime plannedStart;
    std::set<const Account*> observers_;
    Lifetime starting;
    Lifetime levelClock;
};

} // namespace vx::practice
