#pragma once

#include "client/model/TableData.h"
#include "screens/table/HandLog.h"

namespace vx {

// How a Niuniu table words its amounts, bets and results.

/// "Min. bet: ¥ 2.00; Min. buy-in: ¥ 30.00"
QString stakesText(const BlindInfoData& stakes, const QString& currencySymbol);

void logBet(TableLog& log, const RealTableData& table, int userId, double amount);
void logResult(TableLog& log, const RealTableData& table, const PlayerGameFinishData& result);

} // namespace vx
