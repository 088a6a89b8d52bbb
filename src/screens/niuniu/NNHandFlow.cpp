/*
 * Turns server messages into the look of the table and the player's taps into requests. The
 * constructor connects both sides. The notices that open a phase go through onGameStateChangeTo(),
 * which sets the running flag, the controls, the turn and the announcement, and then start their
 * countdown. The seats' cleaningUp signal stops the showdown and, unless told to keep them, the
 * countdowns, so a clean-up has to come before whatever it would stop. resume() rebuilds all this
 * from a snapshot.
 */
#include "screens/niuniu/NNHandFlow.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/config/SoundManager.h"
#include "client/model/UserData.h"
#include "client/protocol/LobbyScreenData.h"
#include "screens/niuniu/NNTexts.h"

namespace vx {

namespace {

using Keep = NNSeatManager::Keep;

constexpr Seconds INTERNET_IS_SLOW = 15s;
constexpr Seconds WAIT_FOR_NEW_GAME = 15s;
constexpr Seconds CLOSE_AFTER_HAND = 5s;
/// A snapshot does not say how much of a phase is left.
constexpr int RESUMED_PHASE_SECONDS = 8;
constexpr int CLEAN_UP_SECONDS_BEFORE_HAND = 2;

int playerId() {
    return UserData::player().id;
}

} // namespace

NNHandFlow::NNHandFlow(TableScreen& screen, NNSeatManager& seats)
    : screen(screen), gameData(screen.gameData()), seats(seats), controls(seats.controls) {
    connectMessages();
    connectControls();
    // The lambdas write this->screen because the plain name would mean the constructor's
    // parameter, which they do not capture.
    showdown.ownHandRevealed.connect(lifetime, [this] { this->screen.setStandUpButtonVisible(true); });
    showdown.settled.connect(lifetime,
                             [this](const auto& result) { logResult(this->screen.log, *gameData.table, result); });
    seats.cleaningUp.connect(lifetime, [this](Keep keep) {
        showdown.stop();
        // The countdown to a new hand cleans the table while it is still running, and must not
        // stop itself by doing so.
        if (keep != Keep::CountDown)
            stopCountDowns();
    });
}

void NNHandFlow::connectMessages() {
    screen.forward(&NNHandFlow::handleNewGameCountdown, *this);
    screen.forward(&NNHandFlow::handleGameStart, *this);
    screen.forward(&TableRoster::handlePlayerChips, screen.roster());
    screen.forward(&NNHandFlow::handleSnatchDealerNotice, *this);
    screen.forward(&NNHandFlow::handleDealerNotice, *this);
    screen.forward(&NNHandFlow::handleBetNotice, *this);
    screen.forward(&NNHandFlow::handleBetBroadCast, *this);
    screen.forward(&NNHandFlow::handleChooseCardNotice, *this);
    screen.forward(&NNHandFlow::handleGameFinish, *this);
    screen.forward(&NNHandFlow::handleTableWinner, *this);

    screen.onOwnTable<GameStopData>(lifetime, [this] { handleGameStop(); });
    screen.onOwnTable<NewGameCountdownOffData>(lifetime, [this] {
        stopCountDowns();
        seats.actionNotice->hide();
    });
    screen.onOwnTable<PlayerSnatchDealerData>(lifetime, [this](const PlayerSnatchDealerData& answer) {
        setPlayerSnatchDealerStatus(answer.userId, answer.snatch);
    });
    screen.onOwnTable<MultiBetListData>(lifetime,
                                        [this](const MultiBetListData& offer) { offerMultipliers(offer.list); });
    screen.onOwnTable<PlayerMultiBetData>(
        lifetime, [this](const PlayerMultiBetData& bet) { onPlayerMultiBet(bet.userId, bet.betTimes); });
    screen.onOwnTable<InitHandData>(lifetime, [this](const InitHandData& deal) {
        if (seats.playerSeat())
            controls.playerTileHolder->dealTiles(deal.handCardValues);
    });
    // The message is taken as the player's own, whatever seat he has, since it is his request for
    // a suggestion that it answers.
    screen.onOwnTable<SuggestCardOutData>(lifetime, [this](const SuggestCardOutData& split) {
        seats.showFinishedTile(playerId(), split.handCardValues);
    });
}

void NNHandFlow::connectControls() {
    controls.panelDealOrReject->chosen.connect(
        lifetime, [this](SnatchChoice choice) { gameData.SendRequestSnatchDealer(choice); });
    controls.panelSelectMultiplier->chosen.connect(lifetime, [this](int betTimes) {
        gameData.SendRequestSelectMultiplier(betTimes);
        // The bet is shown at once, without waiting for the server. If the server then reports the
        // same bet, the same steps run again with the same amount.
        onPlayerMultiBet(playerId(), betTimes);
    });
    controls.buttonGo->clickTap.connect(lifetime, [this] { submitCardSelection(); });
    controls.playerTileHolder->laidOut.connect(lifetime, [this] { screen.status.ownHandChanged(); });
}

// While the player waits to quit, waitForNewGameTimer is left running, because
// waitForNewGameTimeUp() may be what closes the screen.
void NNHandFlow::clear() {
    handleGameStop();
    // The wait after the last hand has nothing left to clear, and must not clear what the snapshot brings.
    if (!gameData.quiteGameAfterGameFinish)
        gameData.waitForNewGameTimer.end();
}

void NNHandFlow::reset() {
    closeTimer.end();
    gameData.waitForNewGameTimer.end();
    handleGameStop();
}

void NNHandFlow::handleNewGameCountdown(const NewGameCountdownData& countdown) {
    // A duration of zero or less changes nothing, not even the phase.
    if (countdown.newGameCountDownDuration <= 0)
        return;
    if (gameData.quiteGameAfterGameFinish) {
        // Ending the timer first means that a repeated countdown leaves one close pending, five
        // seconds after the latest message.
        closeTimer.end();
        Clock::Obj().after(closeTimer, CLOSE_AFTER_HAND, [this] { screen.Close(); });
        return;
    }
    onGameStateChangeTo(Phase::Idle);
    // The callback keeps the countdown, since a full clean-up would stop the very label that is
    // counting.
    seats.noticeCountDownLabel->startNoticeCountdown(countdown.newGameCountDownDuration,
                                                     {lifetime, [this] { seats.CleanupEverything(Keep::CountDown); }},
                                                     CLEAN_UP_SECONDS_BEFORE_HAND);
}

void NNHandFlow::handleGameStart(const GameStartData& start) {
    // However the last hand ended, a player who wants to leave is not dealt into another.
    const bool followsHand = !gameData.gameStarted || gameData.waitForNewGameTimer.isInUse();
    // A start that arrives while a hand is marked as running, with no wait pending, does not count
    // as a new hand, so it does not close the table on a player in the middle of one.
    if (followsHand && gameData.quiteGameAfterGameFinish)
        return screen.Close();

    gameData.waitForNewGameTimer.end();
    seats.CleanupEverything();
    seats.actionNotice->hide();
    gameData.curHandId = start.curHandId;
    // Bets are shown as minBetAmount times a multiplier, so the table's figures have to be renewed
    // before the first bet of the hand.
    gameData.table->tableInfo.loadFrom(start.tableInfo);
    SetGameStarted(true);
    screen.RefreshLastHandId();
}

void NNHandFlow::handleSnatchDealerNotice(const SnatchDealerNoticeData& notice) {
    SoundManager::Play(SoundManager::SND_NIUNIU_SnatchDealer);
    seats.hideAllSnatchDealerFlags();
    onGameStateChangeTo(Phase::SnatchDealer);
    // This phase counts one second less than the notice gives, so 8 becomes 7. The betting and
    // card phases count the full time.
    startCountDowns(notice.time - 1);
    if (seats.playerIsPlaying())
        controls.panelDealOrReject->show();
    else
        controls.panelDealOrReject->hide();
}

void NNHandFlow::setPlayerSnatchDealerStatus(int userId, SnatchChoice choice) {
    if (userId == playerId())
        controls.panelDealOrReject->hide();
    seats.refreshSnatchDealerFlag(userId, choice);
}

void NNHandFlow::handleDealerNotice(const DealerNoticeData& notice) {
    controls.panelDealOrReject->hide();
    seats.actionNotice->hide();
    stopCountDowns();
    seats.hideAllSnatchDealerFlags();
    // From here on playerMayBet() turns down the player with this id, as the dealer does not bet.
    gameData.dealerID = notice.userId;
    seats.startSnatchingAnimations(notice);
}

void NNHandFlow::offerMultipliers(std::vector<int> multipliers) {
    // For the dealer and for those not playing the list is emptied and still shown, so that an
    // offer left from before does not stay.
    if (!playerMayBet())
        multipliers.clear();
    controls.panelSelectMultiplier->show(std::move(multipliers), gameData.table->tableInfo.minBetAmount,
                                         LobbyScreenData::getTableCurrencySymbol(*gameData.table));
}

void NNHandFlow::handleBetNotice(const BetNoticeData& notice) {
    onGameStateChangeTo(Phase::MultiBet);
    startCountDowns(notice.countdown);
    // This follows the phase change because that announces its own text in the same notice. The
    // dealer and onlookers were given an empty list for another reason, so playerMayBet() keeps
    // the message about money from them.
    if (playerMayBet() && controls.panelSelectMultiplier->notAllowedToBet())
        seats.actionNotice->show(Language::Obj().text("notallowedtobetnomoney"));
}

void NNHandFlow::onPlayerMultiBet(int userId, int betTimes) {
    if (userId == playerId())
        controls.panelSelectMultiplier->hide();
    // With a minimum bet of 5 and a multiplier of 4 the chip shows 20. A multiplier of zero or
    // less shows no chip.
    if (betTimes > 0)
        seats.ShowChipOnTable(userId, gameData.table->tableInfo.minBetAmount * betTimes);
}

void NNHandFlow::handleBetBroadCast(const BetBroadCastData& bets) {
    seats.actionNotice->hide();
    stopCountDowns();
    controls.panelSelectMultiplier->hide();
    // The entries of amountList are multipliers, not sums of money; showAndLogBet() turns them
    // into amounts. The list needs an entry for each user id, as at() throws where one is missing.
    for (std::size_t index = 0; index < bets.userIdList.size(); ++index)
        showAndLogBet(bets.userIdList[index], bets.amountList.at(index));
}

void NNHandFlow::showAndLogBet(int userId, double betTimes) {
    const double amount = gameData.table->tableInfo.minBetAmount * betTimes;
    // Bets of users without a seat and amounts that are infinite, not a number or negative are
    // neither shown nor logged. Zero passes, unlike in onPlayerMultiBet().
    if (!seats.getExistingSeatByUserId(userId) || !std::isfinite(amount) || amount < 0)
        return;
    // This matters after a snapshot, where resume() may just have offered the multipliers again to
    // a player whose bet is already in.
    if (userId == playerId())
        controls.panelSelectMultiplier->hide();
    seats.ShowChipOnTable(userId, amount);
    logBet(screen.log, *gameData.table, userId, amount);
}

void NNHandFlow::showOwnCards(const Hand& hand) {
    if (seats.playerSeat())
        controls.playerTileHolder->showTiles(hand);
}

void NNHandFlow::handleChooseCardNotice(const ChooseCardNoticeData& notice) {
    onGameStateChangeTo(Phase::ChooseCard);
    startCountDowns(notice.time);
}

void NNHandFlow::submitCardSelection() {
    seats.actionNotice->hide();
    // Choosing ends before anything is sent. It hides the go button too, so one tap gives one
    // answer.
    controls.setChoosing(false);
    const std::vector<int> three = controls.playerTileHolder->leftHandCardIds();
    // If the count panel accepts the three cards, the player's split goes out as he laid it.
    // Otherwise the server is asked for one, which comes back as SuggestCardOutData; with
    // FOR_EXHIBITION set, nothing is sent in that case.
    if (controls.panelCountCards->refreshNiuStatus(three))
        gameData.SendRequestChooseCardsIn(three, controls.playerTileHolder->rightHandCardIds());
    else if (!GameSetting::Obj().FOR_EXHIBITION)
        gameData.SendRequestSuggestCardIn();
}

void NNHandFlow::handleGameFinish(const GameFinishData& finish) {
    onGameStateChangeTo(Phase::Finish);
    screen.rememberLastHand();
    // The wait is started afresh, so it counts from the latest finish. The start of the next hand
    // ends it.
    gameData.waitForNewGameTimer.end();
    Clock::Obj().after(gameData.waitForNewGameTimer, WAIT_FOR_NEW_GAME, [this] { waitForNewGameTimeUp(); });
    // The clean-up has to come before showdown.start() below, because its cleaningUp signal stops
    // a showdown.
    seats.CleanupEverything(Keep::DealerAndOwnCards);
    screen.log.appendSystemMessage(Language::Obj().text("endgame"));

    for (const PlayerGameFinishData& result : finish.items)
        screen.roster().setChips(result.userId, result.endChips);
    showdown.start(NNShowdown::ranked(finish.items, gameData.dealerID));
    screen.options.sitOutIfAsked();
}

void NNHandFlow::waitForNewGameTimeUp() {
    // The countdown to the next hand may already be running by now, so it is kept.
    seats.CleanupEverything(Keep::CountDown);
    // Nothing of the finished hand is left to show.
    screen.setTurn(std::nullopt);
    screen.status.endHand();
    // This closes the table for a player who wants to leave even when no countdown to a new hand
    // has come.
    if (gameData.quiteGameAfterGameFinish)
        screen.Close();
}

void NNHandFlow::handleGameStop() {
    // This also ends the slow connection timer, which could otherwise bring the notice back after
    // it is hidden.
    SetGameStarted(false);
    seats.actionNotice->hide();
    screen.setTurn(std::nullopt);
    seats.CleanupEverything();
}

void NNHandFlow::handleTableWinner(const TableWinnerData& winner) {
    if (!seats.getExistingSeatByUserId(winner.userId))
        return;
    seats.announceHand(winner.userId, winner.handTileValues);
    seats.showStateMessage(winner.userId, "win");
    logWinner(screen.log, winner.userId);
}

void NNHandFlow::resume(const RealTableData& snapshot) {
    // What the player holds and what he was asked is read before the clean-up below takes it off
    // the table.
    const bool heldCards = controls.playerTileHolder->tilesCount() > 0;
    const Hand ownCards = controls.playerTileHolder->getCurrentHandTileValues();
    const bool wasAskedToDeal = controls.panelDealOrReject->visible();
    const bool wasAskedToBet = controls.panelSelectMultiplier->visible();
    const std::vector<int> multipliers = controls.panelSelectMultiplier->multiplierList();
    seats.CleanupEverything();

    // The seats learn who plays only while a hand runs, so the phase is settled before anybody sits down.
    const std::optional<Phase> phase = phaseNamed(snapshot.state);
    // A state name that is not known leaves the running flag as it was, and no phase is entered at
    // the end.
    if (phase)
        SetGameStarted(isRunning(*phase));
    // A snapshot without a dealer keeps the one already known.
    if (snapshot.dealerUserId > 0)
        gameData.dealerID = snapshot.dealerUserId;
    screen.roster().takeSnapshot(snapshot);
    seats.refreshDealerIcon();
    // Winners and the player's own cards wait until the roster has taken the snapshot, because
    // both are dropped for a user without a seat.
    for (const TableWinnerData& winner : snapshot.tableWinnerList)
        handleTableWinner(winner);
    if (heldCards)
        showOwnCards(ownCards);

    // A question returns only if the snapshot is still in the phase that asked it.
    if (phase == Phase::SnatchDealer && wasAskedToDeal && seats.playerIsPlaying())
        controls.panelDealOrReject->show();
    if (phase == Phase::MultiBet && wasAskedToBet)
        offerMultipliers(multipliers);
    // The answers follow the questions, so that an answer already in the snapshot hides the
    // player's panel again.
    showAnswers(snapshot, phase);
    if (phase)
        resumePhase(*phase);
}

void NNHandFlow::showAnswers(const RealTableData& snapshot, std::optional<Phase> phase) {
    // Once a dealer is named, the answers to the deal are no longer shown.
    const bool showsSnatching = phase == Phase::SnatchDealer && snapshot.dealerUserId <= 0;
    for (const SeatedPlayerData& player : snapshot.seatedPlayersMap()) {
        // Whoever has bet or answered is in the hand. The test is whether snatchDealer holds an
        // answer, not which one, so a refusal counts as well.
        if (gameData.gameStarted && (player.betTimes > 0 || player.snatchDealer))
            seats.SetPlayingUser(player.userId, true);
        if (player.betTimes > 0)
            showAndLogBet(player.userId, player.betTimes);
        else if (showsSnatching && player.snatchDealer)
            setPlayerSnatchDealerStatus(player.userId, *player.snatchDealer);
    }
}

void NNHandFlow::resumePhase(Phase phase) {
    onGameStateChangeTo(phase);
    // Choosing cards keeps its starting sound even when resumed, while the other running phases
    // are silent. Idle and Finish start no countdown, as endTurns() has just stopped it.
    if (phase == Phase::ChooseCard)
        startCountDowns(RESUMED_PHASE_SECONDS);
    else if (isRunning(phase))
        startCountDowns(RESUMED_PHASE_SECONDS, Sound::Silent);
}

std::optional<NNHandFlow::Phase> NNHandFlow::phaseNamed(const QString& state) {
    // The names stand in the order of the Phase enumerators, because the index is cast to a Phase:
    // "multi_bet" is found at 2, which is Phase::MultiBet. A new phase needs its place in both.
    constexpr std::array NAMES{"idle", "snatch_dealer", "multi_bet", "choose_card", "finish"};
    const auto found = std::ranges::find_if(NAMES, [&](const char* name) { return state == name; });
    return found == NAMES.end() ? std::nullopt : std::optional(Phase(found - NAMES.begin()));
}

void NNHandFlow::onGameStateChangeTo(Phase phase) {
    SetGameStarted(isRunning(phase));
    switch (phase) {
    case Phase::Idle:
        endTurns("idle");
        screen.status.endHand();
        announce("waitfornewgame");
        break;
    case Phase::SnatchDealer:
        seats.refreshDealerIcon();
        screen.setTurn(Turn::Dealer);
        announce("snatchdealerinprogress");
        break;
    case Phase::MultiBet:
        // Each phase puts away the panels of the earlier ones itself, so it does not depend on the
        // message that would normally have closed them.
        controls.panelDealOrReject->hide();
        screen.setTurn(Turn::Bet);
        announce("waitforplayersbet");
        break;
    case Phase::ChooseCard:
        controls.panelDealOrReject->hide();
        controls.panelSelectMultiplier->hide();
        seats.showInitialOtherTiles();
        // Onlookers get the phase and its text, but no cards to choose and no buttons.
        controls.setChoosing(seats.playerIsPlaying());
        screen.setTurn(Turn::ChooseCard);
        announce("choosecards");
        break;
    case Phase::Finish:
        endTurns("finished");
        seats.actionNotice->hide();
        break;
    }
}

void NNHandFlow::endTurns(const char* stateTextKey) {
    controls.withdraw();
    stopCountDowns();
    screen.setTurn(std::nullopt);
    screen.status.showPassingState(Language::Obj().text(stateTextKey));
}

void NNHandFlow::announce(const char* textKey) {
    const QString text = Language::Obj().text(textKey);
    seats.actionNotice->show(text);
    screen.log.appendSystemMessage(text);
}

void NNHandFlow::SetGameStarted(bool isStarted) {
    gameData.gameStarted = isStarted;
    // Each call ends the old timer, so every phase change gives the connection a fresh 15 seconds.
    // If nothing restarts or ends it, the notice is shown again every 15 seconds.
    internetSlowTimer.end();
    if (isStarted) {
        Clock::Obj().every(internetSlowTimer, INTERNET_IS_SLOW,
                           [this] { seats.actionNotice->show(Language::Obj().text("internetisslow")); });
    }
}

void NNHandFlow::startCountDowns(double seconds, Sound sound) {
    seats.noticeCountDownLabel->startNoticeCountdown(seconds);
    screen.status.startCountDown(Seconds(seconds));
    if (sound == Sound::Played)
        SoundManager::Play(SoundManager::SND_COUNTDOWN_STARTING);
}

void NNHandFlow::stopCountDowns() {
    seats.noticeCountDownLabel->stopAndHide();
    screen.status.stopCountDown();
}

bool NNHandFlow::playerMayBet() const {
    // The answer is only as good as gameData.dealerID, which comes from the dealer notice or from
    // a snapshot.
    return seats.playerIsPlaying() && gameData.dealerID != playerId();
}

} // namespace vx
