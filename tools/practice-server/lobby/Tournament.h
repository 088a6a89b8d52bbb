#pragma once

#include "practice-server/House.h"

namespace vx::practice {

/// A tournament to look at, register for and leave. It never starts: its start time keeps moving ahead.
class Tournament {
public:
    Tournament(House& house, Game game, int number, QString roomId);

    QString actorId() const;
    QJsonObject describe() const;
    /// Its item of a `miniTableUpdate`.
    QJsonObject headCount() const;
    Money feesHeld() const;

    /// Answers a request of the scope `Tournament`.
    void handle(Account& account, const Request& request);

private:
    /// Both return the reason for a refusal, or nothing.
    QString enter(Account& account, int optionId);
    QString withdraw(Account& account);
    void answer(const Account& account, const QString& type, const QString& failure) const;

    QJsonObject prizePool() const;
    QJsonObject entrantList() const;

    House& house;
    Game game;
    int number;
    QString roomId;
    QDateTime opened;
    std::vector<const Account*> entrants;
};

} // namespace vx::practice
