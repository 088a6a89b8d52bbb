#pragma once

#include "client/protocol/TableMessages.h"
#include "screens/table/TableLog.h"
#include "screens/table/TableSeats.h"

namespace vx {

/// Follows who sits at a table and how: joins, quits, sitting out, coming back, chips, connection and chat. It tells
/// the seats and writes the log, and leaves to the screen what follows for the player himself.
class TableRoster {
public:
    TableRoster(GameScreenData& gameData, TableSeats& seats, TableLog& log)
        : gameData(gameData), seats(seats), log(log) {}

    Signal<> playerSatDown;
    Signal<> playerStoodUp;
    Signal<> playerAwayChanged;
    /// These two follow only while the player has a seat.
    Signal<> playerSatOut;
    Signal<> playerRebought;
    /// The running hand deals the player in.
    Signal<> playerDealtIn;

    void handlePlayerJoinTable(const PlayerJoinTableData& join);
    void handlePlayerSitout(const PlayerSitoutData& sitOut);
    void handlePlayerBack(const PlayerBackData& back);
    void handlePlayerRebuy(const PlayerRebuyData& rebuy);
    void handlePlayerConnectStatus(const PlayerConnectStatusData& status);
    void handleTableChatOut(const TableChatOutData& chat);
    /// Those who are listed play the hand, and nobody else.
    void handlePlayerChips(const PlayerChipsData& players);
    void handleReturnMoney(const ReturnMoneyData& refund) { addChips(refund.userId, refund.money); }
    void handleTableWinnerByOthersFold(const TableWinnerByOthersFoldData& winner);

    /// Takes the table's settings from a snapshot, and makes the seats agree with it. Nobody is greeted.
    void takeSnapshot(const RealTableData& snapshot);
    void standUpPlayer(int userId);
    /// Both ignore a user without a seat.
    void setChips(int userId, double chips);
    void addChips(int userId, double amount);

private:
    /// False when the user has no seat afterwards.
    bool addOrModifySeatedPlayerData(const PlayerJoinTableData& join);
    void SetUserAway(int userId, bool isAway);
    void logAbout(int userId, const QString& ownTextKey, const QString& otherTextKey);

    GameScreenData& gameData;
    TableSeats& seats;
    TableLog& log;
};

} // namespace vx
