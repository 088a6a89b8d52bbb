#pragma once

#include "client/session/ShareScreenHandler.h"

namespace vx {

class GameScreenData;
class RealTableData;
struct BlindInfoData;
struct TableReconnectMessageData;

/// A table screen, as the lobby, the screen stack and the shared panels see it without knowing its game.
class IGameScreen : public ShareScreenHandler {
public:
    using ShareScreenHandler::ShareScreenHandler;

    /// Binds the screen to a table, also when it is open already. It takes the name and the title, and becomes a game
    /// screen.
    virtual void Initialise(RealTableData& table, const QString& uniqueViewName, const QString& title) = 0;
    /// Refreshes the player's own seat, or only its VIP badge, and then the level bar.
    virtual void RefreshUser(bool isRefreshLevel = false) = 0;
    /// Shows a snapshot of the table: seats, bets, winners, the own hand and the phase.
    virtual void refreshTableData(RealTableData& table) = 0;
    virtual void onReconnect(const TableReconnectMessageData& message) = 0;
    /// Announces a tournament's next stakes.
    virtual void DisplayNextBlindUpdate(bool show, const BlindInfoData& next) = 0;

    /// Offers the buy-in for this seat, or for any with `NO_SEAT`, as a tap on a free seat does.
    virtual void clickSitDownHandler(int seat) = 0;

    /// Both are empty while no table is bound.
    virtual QString tableActorId() const = 0;
    virtual QString fullDisplayName() const = 0;
    virtual GameScreenData& gameData() = 0;
};

} // namespace vx
