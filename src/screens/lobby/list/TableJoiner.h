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

    /// Asks the server for a table of the configuration, and keeps the player waiting until that is joined. It ends
    /// the tap before it.
    void lookForTable(const TableConfigData& configuration);
    /// Ends the wait that the player sees; a table that the server offers later still opens.
    void stopLooking();
    /// Ends the wait and the tap, which no later offer answers: the server refused it, the player tapped another row
    /// or room, or the lobby closes.
    void forgetTap();
    /// The server's answer to `lookForTable`. The table opens for the configuration of the last tap only, once, also
    /// when the player no longer waits for it.
    void takeOffer(const QString& configurationId, const QString& tableActorId);

    void tryToJoinThisTable(RealTableData& table);
    /// Offers a seat in a moment, if the table is still open and has one free. Null only cancels an earlier offer.
    void tryToSitin(const std::shared_ptr<IGameScreen>& screen);

private:
    void explainRefusal(const RealTableData& table);
    void offerRemedy(const char* messageKey, const char* buttonKey, void (*remedy)());

    ITableListHost& lobby;
    QString awaitedCreatorId;
    /// The configuration of the tap that awaits its table, or the empty text.
    QString askedConfigurationId;
    std::weak_ptr<AlertForm> waitingAlert;
    Lifetime seatOffer;
    Lifetime answers;
};

} // namespace vx
