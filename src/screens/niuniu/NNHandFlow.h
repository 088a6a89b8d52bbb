#pragma once

#include "client/protocol/NiuniuMessages.h"
#include "screens/niuniu/NNShowdown.h"
#include "screens/table/TableScreen.h"

namespace vx {

/// Follows a Niuniu hand as the server drives it, and sends the player's answers. Each message is acted on by itself,
/// whatever came before; no timer here moves the hand on.
class NNHandFlow {
public:
    NNHandFlow(TableScreen& screen, NNSeatManager& seats);

    /// Ends the hand and clears the table for a snapshot. A close that waits for the end of the hand still comes: the
    /// table may only have been bound again.
    void clear();
    /// The same, and the close is off too.
    void reset();
    /// Shows the hand as a snapshot has it. The player keeps his cards, and a question that he has yet to answer.
    void resume(const RealTableData& snapshot);
    void showOwnCards(const Hand& hand);
    /// A running hand is watched for a connection that has gone slow.
    void SetGameStarted(bool isStarted);

private:
    enum class Phase { Idle, SnatchDealer, MultiBet, ChooseCard, Finish };

    static std::optional<Phase> phaseNamed(const QString& state);
    static bool isRunning(Phase phase) { return phase != Phase::Idle && phase != Phase::Finish; }

    void connectMessages();
    void connectControls();

    void handleNewGameCountdown(const NewGameCountdownData& countdown);
    void handleGameStart(const GameStartData& start);
    void handleSnatchDealerNotice(const SnatchDealerNoticeData& notice);
    void handleDealerNotice(const DealerNoticeData& notice);
    void handleBetNotice(const BetNoticeData& notice);
    void handleBetBroadCast(const BetBroadCastData& bets);
    void handleChooseCardNotice(const ChooseCardNoticeData& notice);
    void handleGameFinish(const GameFinishData& finish);
    void handleGameStop();
    void handleTableWinner(const TableWinnerData& winner);

    void setPlayerSnatchDealerStatus(int userId, SnatchChoice choice);
    void offerMultipliers(std::vector<int> multipliers);
    void onPlayerMultiBet(int userId, int betTimes);
    void showAndLogBet(int userId, double betTimes);
    void submitCardSelection();
    void showAnswers(const RealTableData& snapshot, std::optional<Phase> phase);

    void onGameStateChangeTo(Phase phase);
    void resumePhase(Phase phase);
    void endTurns(const char* stateTextKey);
    void announce(const char* textKey);
    void waitForNewGameTimeUp();
    /// The label, and the clock that the summary panel and the turn notices show. A phase taken up again from a
    /// snapshot starts them without the sound.
    enum class Sound { Played, Silent };
    void startCountDowns(double seconds, Sound sound = Sound::Played);
    void stopCountDowns();
    bool playerMayBet() const;

    TableScreen& screen;
    GameScreenData& gameData;
    NNSeatManager& seats;
    const NNControls& controls;
    NNShowdown showdown{seats};
    Lifetime internetSlowTimer;
    Lifetime closeTimer;
    Lifetime lifetime;
};

} // namespace vx
