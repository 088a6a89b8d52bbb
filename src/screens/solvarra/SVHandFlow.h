#pragma once

#include "screens/solvarra/SVBetting.h"
#include "screens/solvarra/SVCountDowns.h"

namespace vx {

/// Follows a Solvarra hand as the server drives it, from the count-down before it to its results. Each message is acted
/// on by itself, whatever came before; no timer here moves the hand on.
class SVHandFlow {
public:
    SVHandFlow(TableScreen& screen, SVSeatManager& seats, SVActionPanel& panel, UIActionNotice& notice);

    /// Stops every timer, and takes the panel and the notice away.
    void reset();
    /// Shows the table as a snapshot has it. The player keeps his tiles, and a betting turn that he has yet to answer.
    /// The dealer is taken from a binding's snapshot only: the screen follows him from the hand's own messages.
    void resume(const RealTableData& snapshot, TableScreen::SnapshotSource source);
    /// Gives the player back his tiles after the snapshot of a reconnection, which found his bar empty.
    void showReconnectedHand(const Hand& hand);
    /// Clears all tiles and standings.
    void SetGameStarted(bool isStarted);

private:
    void connectMessages();
    void connectTurns();
    void endTurn(Turn turn);

    void handleNewGameCountdown(const NewGameCountdownData& countdown);
    void handleGameStart(const GameStartData& start);
    void handlePlayerChips(const PlayerChipsData& players);
    void handleDealerNotice(const DealerNoticeData& dealer);
    void handleInitHand(const InitHandData& deal);
    void handlePotInfo(const PotInfoData& pots);
    void handleDrawStep(const DrawStepData& step);
    void handleDrawNotice(const DrawNoticeData& draw);
    void handleDiscardOut(const DiscardOutData& discards);
    void handleTableWinner(const TableWinnerData& winner);
    void handleTableLoserIdList(const TableLoserIdListData& losers);
    void handleGameFinish(const GameFinishData& finish);

    void askForDiscard(double seconds);
    void confirmMuck(int userId, bool isMucking);
    void sweepTable();
    void showResult(SVSeat& seat, const PlayerGameFinishData& result);
    void showNotice(const char* textKey);

    TableScreen& screen;
    GameScreenData& gameData;
    SVSeatManager& seats;
    SVActionPanel& panel;
    UIActionNotice& notice;
    SVBetting betting{screen, seats, panel};
    SVCountDowns countDowns{*seats.noticeCountDownLabel, gameData};
    /// The last snapshot asked the player to wait, since it found his bar empty.
    bool asksToWait = false;
    Lifetime lifetime;
};

} // namespace vx
