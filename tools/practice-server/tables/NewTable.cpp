/*
 * Picks the table class for a configuration's game; every game other than Niuniu gets a
 * SolvarraTable.
 */
#include "practice-server/tables/NewTable.h"

#include "practice-server/tables/NiuniuTable.h"
#include "practice-server/tables/SolvarraTable.h"

namespace vx::practice {

namespace {

// A null host is left out of the call instead of being passed on, so a table class must be
// constructible both with and without a host.
template <class GameTable>
std::unique_ptr<Table> make(House& house, const TableConfig& config, int number, TableHost* host) {
    if (host)
        return std::make_unique<GameTable>(house, config, number, *host);
    return std::make_unique<GameTable>(house, config, number);
}

} // namespace

std::unique_ptr<Table> newTable(House& house, const TableConfig& config, int number, TableHost* host) {
    if (config.game == Game::Niuniu)
        return make<NiuniuTable>(house, config, number, host);
    return make<SolvarraTable>(house, config, number, host);
}

} // namespace vx::practice
