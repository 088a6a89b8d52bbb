/*
 * Picks a room's items for a view and sorts them by a numeric key. listedItems filters with
 * belongsTo, pairs each key with the item's index, sorts the pairs and maps the indices back to
 * pointers. Keys compare from left to right, smaller first, so the group outweighs the rest.
 */
#include "screens/lobby/list/TableOrder.h"

#include "client/model/TournamentData.h"
#include "client/protocol/LobbyScreenData.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vx {

namespace {

// The values are the first entry of the key, so their order here is the order on screen.
enum Group { TOURNAMENTS, NIUNIU_TABLES, SOLVARRA_TABLES, OTHERS };

/// The group, then what orders the items within it. Comparing keys is a strict weak order whatever kinds are mixed.
using SortKey = std::array<double, 7>;

/// What is missing or not a number comes first.
double sortable(std::optional<double> amount) {
    // NaN compares false with everything and would break the order that the sort needs.
    return amount && !std::isnan(*amount) ? *amount : -std::numeric_limits<double>::infinity();
}

SortKey keyOf(const TournamentData& tournament, const RegisteredTourInfosData& registrations) {
    const bool awaitsPlayer =
        tournament.isInState(TournamentData::LS_STATE_REGISTERING) && registrations.contains(tournament.actorId);
    const FeeSummary fees = tournament.TourRegisterOptionsObject();
    // The second entry is 0 for a tournament that awaits the player and 1 otherwise, so {0, 0,
    // ...} precedes {0, 1, ...}.
    return {TOURNAMENTS,
            double(!awaitsPlayer),
            double(TournamentData::getStateOrder(tournament.state)),
            double(tournament.tableInfo.colorCode),
            sortable(fees.cash),
            sortable(fees.tickets),
            sortable(fees.fpp)};
}

SortKey keyOf(const TableInfoData& table) {
    const QString game = BaseTableData::getGameCode(table.creatorActorId);
    if (game == BaseTableData::GAMECODE_NIUNIU)
        return {NIUNIU_TABLES, sortable(table.minBetAmount), sortable(table.minJoinAmount)};
    // Unset entries are 0: blinds of 2 and 1 give {2, 2, 1, 0, 0, 0, 0}.
    if (game == BaseTableData::GAMECODE_VTRX)
        return {SOLVARRA_TABLES, sortable(table.bigBlind()), sortable(table.smallBlind())};
    return {OTHERS};
}

bool belongsTo(TableListView view, const BaseTableData& item) {
    const bool inNormalRooms = LobbyScreenData::isRoomNormal(item) || LobbyScreenData::isRoomFree(item);
    switch (view) {
    case TableListView::Configurations:
        return inNormalRooms && dynamic_cast<const TableConfigData*>(&item);
    case TableListView::RunningTables:
        return inNormalRooms && dynamic_cast<const RealTableData*>(&item);
    case TableListView::Tournaments:
        // Takes whatever is outside the normal and free rooms, without a look at its type.
        return !inNormalRooms;
    }
    return false;
}

} // namespace

std::vector<BaseTableData*> listedItems(const std::vector<BaseTableData*>& items, TableListView view,
                                        const RegisteredTourInfosData& registrations) {
    std::vector<std::pair<SortKey, std::size_t>> places;
    places.reserve(items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        const BaseTableData& item = *items[index];
        if (!belongsTo(view, item))
            continue;
        const auto* tournament = dynamic_cast<const TournamentData*>(&item);
        places.emplace_back(tournament ? keyOf(*tournament, registrations) : keyOf(item.tableInfo), index);
    }
    // The index breaks ties, so equal keys keep their incoming order though this sort is not
    // stable.
    std::ranges::sort(places);

    std::vector<BaseTableData*> sorted;
    sorted.reserve(places.size());
    for (const auto& [key, index] : places)
        sorted.push_back(items[index]);
    return sorted;
}

} // namespace vx
