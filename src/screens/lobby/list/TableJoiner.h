#pragma once

#include "engine/base/Lifetime.h"
#include "screens/lobby/list/ITableListHost.h"

#include <set>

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
    /// The server's answer to `lookForTable`. The table opens once for each time that the player asked for its
    /// configuration in this stay in the lobby, also when he no longer waits for it, and never for another.
    void takeOffer(const QString& configurationId, const QString& tableActorId);

    void tryToJoinThisTable(RealTableData& table);
    /// Offers a seat in a moment, if the table is still open and has one free. Null only cancels an earlier offer.
    void tryToSitin(const std::shared_ptr<IGameScreen>& screen);

private:
    void explainRefusal(const RealTableData& table);
    void offerRemedy(const char* messageKey, const char* buttonKey, void (*remedy)());

    ITableListHost& lobby;
    QString awaitedCreatorId;
    std::multiset<QString> askedConfigurations;
    std::weak_ptr<AlertForm> waitingAlert;
    Lifetime seatOffer;
    Lifetime answers;
};

} // namespace vx
