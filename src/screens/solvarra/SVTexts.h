#pragma once

#include "client/model/TableData.h"
#include "screens/table/HandLog.h"

namespace vx {

/// "Check", or "raise $40.00". A state without a text stands for itself.
QString betText(const TableInfoData& table, const QString& state, double amount);
/// "Next level blinds: 50 / 100  ante 10"
QString nextBlindsText(const BlindInfoData& next);
void logResults(TableLog& log, const TableInfoData& table, const std::vector<PlayerGameFinishData>& results);

} // namespace vx
