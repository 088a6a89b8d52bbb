#pragma once

#include "practice-server/accounts/Account.h"
#include "practice-server/core/Game.h"

namespace vx::practice {

inline constexpr int SEAT_COUNT = 6;
inline constexpr int TURN_SECONDS = 12;

/// A tournament's chips are no money: they come with its fee and become its prizes.
enum class Currency { Cash, PlayMoney, Tournament };

/// The stakes and looks that a row of tables shares.
struct TableConfig {
    Game game;
    int number;
    QString roomId;
    QString name;
    QString colorCode;
    Currency currency;
    /// The base bet of Niuniu, or the big blind of Solvarra. A tournament raises it level by level.
    Money stake;

    /// A tournament's tables name the tournament as their creator.
    QString actorId() const;
    Money smallBlind() const { return stake / 2; }
    Money minBuyIn() const;
    Money maxBuyIn() const;
    /// With fewer chips than this a player is sat out.
    Money leastToPlay() const;
    /// The wallets that pay for a seat, the usual one first.
    std::vector<Wallet> wallets() const;

    QJsonObject tableInfo() const;
};

/// The keys that state a stake in a table's information and in a level of a tournament.
QJsonObject stakesJson(Game game, Money stake);

} // namespace vx::practice
