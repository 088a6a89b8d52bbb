#pragma once

#include "client/model/Awards.h"

#include <QDateTime>

namespace vx {

/// One finished game of the player's.
struct GameHistoryRecord : IData {
    QString p2pGameCode;
    int detailId = 0;
    QString name;
    QString gameType;
    QDateTime startDate;
    QDateTime endTime;
    /// Not a number unless it was a cash game.
    double winLose = NOT_A_NUMBER;
    std::optional<PlayerAwardData> tourAward;

    bool loadFrom(const Json& data) override;
    bool isCashGame() const;
    QString winLoseText() const;
};

/// One movement of the player's balance.
struct TransactionRecordData : IData {
    static constexpr const char* TYPE_CASH = "Cash";
    static constexpr const char* TYPE_BONUSWALLET = "BonusWallet";
    static constexpr const char* TYPE_FPP = "FppTransaction";

    QDateTime date;
    QString room;
    double exchangeRate = 0;
    double winLose = 0;
    double previousBalance = 0;
    double newBalance = 0;
    double fppItemValueAmount = 0;
    QString remark;

    bool loadFrom(const Json& data) override;
};

/// An amount of cash with its symbol, or a dash for what is not a number.
QString cashText(double amount);

/// Tells the player of the error that a report's answer carries.
void alertSearchError(const Json& errorCode);

} // namespace vx
