#pragma once

#include "client/session/Screen.h"

namespace vx {

class BaseTableData;
class IGameScreen;
class RealTableData;
struct ConnClosedData;
struct IdleWarningData;
struct SocketInvalidCurrentTryData;

/// The base of every screen on the stack. Whichever of them is there answers the events of the connection; the alerts
/// that result belong to `ConnectionAlerts`. It also finds and opens table screens.
class ShareScreenHandler : public Screen {
public:
    explicit ShareScreenHandler(UISettings settings = {});

    /// Opens the table's screen, or binds its open one anew and brings it to the top. Null for a game that the client
    /// does not carry. The limit on open tables is the caller's to keep.
    static std::shared_ptr<IGameScreen> GetGameScreenByTable(RealTableData& table);
    /// Null unless the table's screen is on the stack.
    static std::shared_ptr<IGameScreen> GetExistingScreenByTableActorId(const QString& actorId);
    /// The open screens of the tournament's tables, in the order of its list.
    static std::vector<std::shared_ptr<IGameScreen>> findMyGamesByTournamentActorId(const QString& tourActorId);
    /// The name by which a table's screen is found on the stack.
    static QString getUniqueTableViewName(const BaseTableData& table);

    /// Closes every open alert.
    static void removeAlertForms();
    /// Authenticates again from the first endpoint, and leaves the tables without telling the server.
    static void Reauthenticate();

private:
    void handlePong();
    void handleMultiLogin();
    void handleConnClosed(const ConnClosedData& event);
    void handleConnFail();
    void handleSocketInvalidCurrentTry(const SocketInvalidCurrentTryData& event);
    void handleIdleWarning(const IdleWarningData& event);
};

} // namespace vx
