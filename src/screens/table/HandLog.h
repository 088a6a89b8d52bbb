#pragma once

#include "client/model/SeatRecords.h"
#include "screens/table/TableLog.h"

namespace vx {

// How both games write amounts and the outcome of a hand.

/// Without grouping.
QString twoDecimals(double amount);

void logWinner(TableLog& log, int userId);
/// A win of the player's own is cheered. Any other result is told by the name, the word and the amount.
void logOutcome(TableLog& log, const PlayerGameFinishData& result, const QString& word, const QString& amount);
/// The key of the word for a result. Breaking even counts as a loss.
inline QString outcomeKey(const PlayerGameFinishData& result) {
    return result.winLoseAmount > 0 ? "win" : "lose";
}

} // namespace vx
