#pragma once

#include "client/model/SeatRecords.h"
#include "screens/table/TableLog.h"

namespace vx {

// How both games write amounts and the outcome of a hand.

/// Without grouping.
QString twoDecimals(double amount);

void logWinner(TableLog& log, int userId);
/// A win of the player's own is cheered. Any other result is told by the name, the outcome and the amount; breaking
/// even counts as a loss.
void logOutcome(TableLog& log, const PlayerGameFinishData& result, const QString& amount);

} // namespace vx
