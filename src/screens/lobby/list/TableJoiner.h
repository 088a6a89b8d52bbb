#pragma once

#include "engine/base/Lifetime.h"
#include "screens/lobby/list/ITableListHost.h"

namespace vx {

class AlertForm;
class TableConfigData;

/// The road from a chosen row to a seat: the wait for a configuration's table, the balance rule, the opening of the
/// table and the offer of a seat.
class TableJoiner {
public:
    explicit TableJoiner(ITableListHost& lobby) : lobby(lobby) {}

    /// Asks the server for a table of the configuration, and keeps the player waiting until that is joined.
    void lookForTable(const TableConfigData& configuration);
    void stopLooking();

    void tryToJoinThisTable(RealTableData& table);
    /// Offers a seat in a moment, if the table is still open and has one free. Null only cancels an earlier offer.
    void tryToSitin(const std::shared_ptr<IGameScreen>& screen);

private:
    void explainRefusal(const RealTableData& table);
    void offerRemedy(const char* messageKey, const char* buttonKey, void (*remedy)());

    ITableListHost& lobby;
    QString awaitedCreatorId;
    std::weak_ptr<AlertForm> waitingAlert;
    Lifetime seatOffer;
    Lifetime answers;
};

} // namespace vx
