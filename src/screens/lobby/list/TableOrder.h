#pragma once

#include <vector>

namespace vx {

class BaseTableData;
struct RegisteredTourInfosData;

/// Which of a room's items the list shows.
enum class TableListView { Configurations, RunningTables, Tournaments };

/// The items that belong to the view, in the order in which they are shown. Tournaments come first: those that await
/// the player, then by state, colour and fees. Tables follow game by game, the lowest stakes first. Ties keep the
/// server's order.
std::vector<BaseTableData*> listedItems(const std::vector<BaseTableData*>& items, TableListView view,
                                        const RegisteredTourInfosData& registrations);

} // namespace vx
