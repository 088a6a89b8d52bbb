/*
 * Builds fixed answers for three reports: a page of past games, the detail of one hand and a page
 * of transactions. The amounts follow from the row or player number, so a test can work out what a
 * view should show.
 */
#pragma once

#include "support/scenario/Samples.h"
#include "support/scenario/TableSamples.h"

/// What the operator's report endpoints answer.
namespace vx::samples {

// The braces make an array with one element, so every time in these answers is a list that holds a
// text, not the text itself.
inline const QJsonArray REPORT_TIME{"2026-01-01T18:30:05.000+08:00"};

/// Five cash games, numbered from `firstId`, of a period that has twelve.
inline QJsonObject historyPage(int firstId) {
    QJsonArray records;
    for (int row = 0; row < 5; ++row) {
        // The rows win 1250.5, 550.5, -149.5, -849.5 and -1549.5. Their sum is the -747.5 given as
        // `totalWinLose` below, so a change here needs one there.
        records.append(QJsonObject{{"detailId", firstId + row},
                                   {"gameType", "Cash"},
                                   {"name", "Amber Hall"},
                                   {"startTime", REPORT_TIME},
                                   {"endTime", REPORT_TIME},
                                   {"winLose", 1250.5 - 700 * row}});
    }
    return {{"totalCount", 12}, {"totalWinLose", -747.5}, {"recordList", records}};
}

inline QJsonObject handDetail(int playerCount = 6) {
    QJsonArray players;
    for (int id = 1; id <= playerCount; ++id) {
        // Six players get 75, 45, 15, -15, -45 and -75, which add up to zero; other counts don't
        // balance. The last tile also differs, from 403 for player 1 to 408 for player 6.
        players.append(QJsonObject{{"playerId", id},
                                   {"playerName", seatedPlayer(id).value("nickName")},
                                   {"winLose", 105 - 30 * id},
                                   {"hand", hand({{413, 303, 207}, {112, 402 + id}})}});
    }
    return {{"gameType", "Cash"},       {"p2pGameCode", "NIUNIU"}, {"tableName", "Amber Hall"},
            {"matchId", 81957},         {"tableRake", 0.07},       {"dealerId", 2},
            {"startTime", REPORT_TIME}, {"endTime", REPORT_TIME},  {"recordList", players}};
}

inline QJsonObject transactionPage() {
    QJsonArray records;
    for (int row = 0; row < 5; ++row) {
        // Odd rows cash out 412.5 and even rows buy in for 300. Every row starts from 15000, so
        // the new balance is 15412.5 or 14700 and doesn't carry over to the next row.
        const double amount = row % 2 ? 412.5 : -300;
        records.append(QJsonObject{{"date", REPORT_TIME},
                                   {"room", "Amber Hall"},
                                   {"exchangeRate", 1},
                                   {"winLose", amount},
                                   {"previousBalance", 15000},
                                   {"newBalance", 15000 + amount},
                                   {"remark", row % 2 ? "Cash Out" : "Buy In"}});
    }
    return {{"totalCount", 5}, {"resultList", records}};
}

} // namespace vx::samples
