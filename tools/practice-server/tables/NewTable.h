#pragma once

#include "practice-server/tables/Table.h"

namespace vx::practice {

/// A table of the configuration's game; a tournament's with a host.
std::unique_ptr<Table> newTable(House& house, const TableConfig& config, int number, TableHost* host = nullptr);

} // namespace vx::practice
