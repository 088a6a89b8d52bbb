/*
 * Leads a hand from the count-down through deal, draws and discards to the results, by turning
 * table messages into calls on the seats, the panel and the notice. Turns are not set by the
 * message handlers: they open or close the panel or the choice of a tile, and the signals of those
 * two set the turn and its notice. A snapshot can enter at any point of a hand, so resume rebuilds
 * the table and keeps the tiles the player already held. One timer keeps the results on show, and
 * starting or resetting a hand cancels it.
 */
#include "screens/solvarra/SVHandFlow.h"

#include "client/config/Language.h"
#include "client/config/SoundManager.h"
#include "engine/base/Text.h"
#include "screens/solvarra/SVTexts.h"
#include "screens/solvarra/TimeLimit.h"

namespace vx {

namespace {

constexpr Seconds RESULTS_SHOWN_FOR = 8s;
constexpr int PLAYERS_FOR_A_HAND = 2;

} // namespace

SVHandFlow::SVHandFlow(TableScreen& screen, SVSeatManager& seats, SVActionPanel& panel, UIActionNotice& notice)
    : screen(screen), gameData(screen.gameData()), seats(seats), panel(panel), notice(notice) {
    connectMessages();
    connectTurns();
}

void SVHandFlow::connectMessages() {
    screen.forward(&SVHandFlow::handleNewGameCountdown, *this);
    screen.forward(&SVHandFlow::handleGameStart, *this);
    screen.forward(&SVHandFlow::handlePlayerChips, *this);
    screen.forward(&SVHandFlow::handleDealerNotice, *this);
    screen.forward(&SVHandFlow::handleInitHand, *this);
    screen.forward(&SVHandFlow::handlePotInfo, *this);
    screen.forward(&SVHandFlow::handleDrawStep, *this);
    screen.forward(&SVHandFlow::handleDrawNotice, *this);
    screen.forward(&SVHandFlow::handleDiscardOut, *this);
    screen.forward(&SVHandFlow::handleTableWinner, *this);
    screen.forward(&SVHandFlow::handleTableLoserIdList, *this);
    screen.forward(&SVHandFlow::handleGameFinish, *this);

    screen.onOwnTable<NewGameCountdownOffData>(lifetime, [this] { countDowns.stopCountingToNewGame(); });
    screen.onOwnTable<DelayResultCountDownData>(lifetime, [this](const DelayResultCountDownData& merge) {
        countDowns.countToMerge(merge.delayResultCountDownDuration);
    });
    // Asks for the discard once more without adding a tile, unlike a first draw notice.
    screen.onOwnTable<DrawNoticeAgainData>(lifetime,
                                           [this](const DrawNoticeAgainData& again) { askForDiscard(again.time); });
    // Time is up, but the raised tile stays chosen, as in handleDiscardOut, which needs it to tell
    // two alike apart.
    screen.onOwnTable<DiscardTimeoutData>(
        lifetime, [this] { seats.DisablePlayerToChooseDiscardTile(SVSeatManager::Selection::Keep); });
    screen.onOwnTable<MuckCardOutData>(
        lifetime, [this](const MuckCardOutData& wish) { confirmMuck(wish.requestMuckCardUserId, true); });
    screen.onOwnTable<UnmuckCardOutData>(
        lifetime, [this](const UnmuckCardOutData& wish) { confirmMuck(wish.requestUnmuckCardUserId, false); });
}

void SVHandFlow::connectTurns() {
    // Whoever opens or closes the panel, the turn and the notice follow from here, so callers need
    // not set them.
    panel.enabledSet.connect(lifetime, [this](bool isEnabled) {
        if (!isEnabled)
            return endTurn(Turn::Bet);
        notice.show(panel.actionText());
        screen.setTurn(Turn::Bet);
    });
    seats.choosingSet.connect(lifetime, [this](bool isChoosing) {
        if (isChoosing) {
            showNotice("pleasediscard");
            screen.setTurn(Turn::Discard);
        } else if (seats.playerSeat()) {
            // Without a seat of his own the player has no discard turn to end, and the notice
            // keeps its text.
            endTurn(Turn::Discard);
        }
    });
    seats.playerTileHolder->onClickTile.connect(lifetime, [this] { notice.hide(); });
    seats.playerTileHolder->changed.connect(lifetime, [this] { screen.status.ownHandChanged(); });
    screen.roster().playerSatOut.connect(lifetime, [this] {
        // The panel goes in either case; what happens to the tiles depends on whether he holds a
        // hand.
        betting.withdrawPanel();
        // Marked away in the middle of a hand, he still holds its tiles; the server plays them, and the choice of a
        // discard is no longer his.
        if (seats.playerSeat()->seatData.holdsHand())
            seats.DisablePlayerToChooseDiscardTile();
        else
            seats.clearCurrentPlayerTiles();
    });
    countDowns.mergeIsDue.connect(lifetime, [this] {
        if (seats.playerSeat())
            showNotice("waitforseat");
    });
}

// While a discard turn runs, the end of a bet turn returns early. With no turn set, value_or
// yields the turn asked about, so the notice is still hidden.
void SVHandFlow::endTurn(Turn turn) {
    // Both kinds of turn share the notices, so the end of one must not silence the other.
    if (screen.status.turn().value_or(turn) != turn)
        return;
    notice.hide();
    screen.setTurn(std::nullopt);
}

void SVHandFlow::reset() {
    SetGameStarted(false);
    countDowns.stopAll();
    panel.setEnabled(false);
    // Hidden outright, because the notice may hold a text that belongs to no turn, such as a
    // request to wait.
    notice.hide();
}

void SVHandFlow::SetGameStarted(bool isStarted) {
    gameData.gameStarted = isStarted;
    // Without this, the timer from the last results would fire during the new hand and clear its
    // tiles.
    gameData.waitForNewGameTimer.end();
    seats.clearAllTilesAndStates();
}

void SVHandFlow::handleNewGameCountdown(const NewGameCountdownData& countdown) {
    // A duration of 0 is passed on too, since it makes a running count-down end at its next tick;
    // the dice and the notice are then left alone.
    countDowns.countToNewGame(countdown.newGameCountDownDuration);
    if (countdown.newGameCountDownDuration <= 0)
        return;
    seats.dice().stop();
    if (seats.playerSeat())
        notice.hide();
}

void SVHandFlow::handleGameStart(const GameStartData& start) {
    // An unanswered panel from the last hand is closed before the table is cleared for the new
    // one.
    betting.withdrawPanel();
    SetGameStarted(true);
    // Mucking was settled per player by the last results, so the marks are taken off at every
    // seat.
    for (const int localSeat : LOCAL_SEATS)
        seats.seatAt(localSeat).seatData.setIsMuck(false);
    gameData.curHandId = start.curHandId;
    countDowns.stopCountingToNewGame();
    screen.RefreshLastHandId();
    gameData.table->tableInfo.loadFrom(start.tableInfo);
}

void SVHandFlow::handlePlayerChips(const PlayerChipsData& players) {
    screen.roster().handlePlayerChips(players);
    seats.showInitialOtherTiles();
}

void SVHandFlow::handleDealerNotice(const DealerNoticeData& dealer) {
    // Position 0 is a seat like the others. Only a negative one means there is no last dealer to
    // roll from, and then the flag is set without dice.
    if (dealer.lastDealerPosition >= 0)
        seats.dice().playDiceAnimation(dealer.lastDealerPosition, dealer.userId, dealer.randomNumber);
    else
        seats.refreshDealerFlags(dealer.userId);
}

void SVHandFlow::handleInitHand(const InitHandData& deal) {
    seats.potPools->resetTotalBetAmt();
    seats.discardPile->reset();
    // A watcher has no tiles to be dealt, but the pots and the pile are cleared for him as well.
    if (seats.playerSeat())
        seats.playerTileHolder->dealTiles(deal.handTileValues);
    screen.log.appendSystemMessage(Language::Obj().text("newgame"));
    notice.hide();
}

void SVHandFlow::handlePotInfo(const PotInfoData& pots) {
    seats.potPools->RefreshPotValueAndShowPot(pots);
    seats.potPools->playChipsToPot(pots);
}

// A draw concerns the whole table: the betting panel goes, the players get a tile and a
// count-down, and no single seat stays highlighted.
void SVHandFlow::handleDrawStep(const DrawStepData& step) {
    betting.withdrawPanel();
    seats.appendOneTileForPlayers();
    seats.startCountDowns(timeLimitOf(step.countDownTime).count());
    seats.hideInTurnHighlights();
}

void SVHandFlow::handleDrawNotice(const DrawNoticeData& draw) {
    // The tile is added before the choice opens, so that the drawn tile can be discarded too.
    if (seats.playerSeat())
        seats.playerTileHolder->appendTile(draw.tileData.value);
    askForDiscard(draw.time);
}

void SVHandFlow::askForDiscard(double seconds) {
    if (seats.playerSeat())
        seats.EnablePlayerToChooseDiscardTile(timeLimitOf(seconds));
    seats.hideInTurnHighlights();
}

void SVHandFlow::handleDiscardOut(const DiscardOutData& discards) {
    seats.dice().stop();
    // The raised tile stays chosen for now: of two alike, it is the one that flies.
    seats.DisablePlayerToChooseDiscardTile(SVSeatManager::Selection::Keep);
    const Language& language = Language::Obj();
    bool moved = false;
    for (const TileData& tile : discards.tileList) {
        SVSeat* seat = seats.seatOfUser(tile.userId);
        // Tiles of users without a seat here are passed over, without a log entry.
        if (!seat)
            continue;
        moved = true;
        seats.DiscardTileNow(*seat, tile);
        screen.log.appendSystemMessage(
            seat->seatData.user->nickName(),
            fillPlaceholder(language.text("discard"), "tile", Tile(tile.value).GetReadableString(language)));
    }
    // Done once after the whole list, when the player's own discard has left the bar.
    seats.playerTileHolder->refreshView();
    // One sound for the whole list, and none if no tile moved.
    if (moved)
        SoundManager::Play(SoundManager::SND_DISCARD_TILE);
}

// The option follows the server's confirmation. Those of other players are ignored, so they cannot
// change this player's setting.
void SVHandFlow::confirmMuck(int userId, bool isMucking) {
    if (userId == UserData::player().id)
        screen.options.set(TableOptions::Toggle::Muck, isMucking);
}

// Also called by resume for the winners in a snapshot, so it must work without the messages that
// normally come before it.
void SVHandFlow::handleTableWinner(const TableWinnerData& winner) {
    SVSeat* seat = seats.seatOfUser(winner.userId);
    if (!seat)
        return;
    if (seat == seats.playerSeat()) {
        // The tiles held are cleared first, and the hand the server sent takes their place.
        seats.clearCurrentPlayerTiles();
        seats.showOwnTiles(winner.handTileValues);
        panel.setEnabled(false);
    } else if (seat->seatData.userIsPlaying()) {
        seat->showFinishedTile(winner.handTileValues);
    }
    logWinner(screen.log, winner.userId);
    seat->showStateMessage("win");
}

void SVHandFlow::handleTableLoserIdList(const TableLoserIdListData& losers) {
    for (const int userId : losers.idList) {
        // Losers who have no seat here are passed over.
        if (SVSeat* seat = seats.seatOfUser(userId)) {
            seat->showStateMessage("lose");
            // The message is shown at the seat, and the state is recorded for the user as well.
            seats.UpdateUserState(userId, "lose");
        }
    }
}

void SVHandFlow::handleGameFinish(const GameFinishData& finish) {
    // Comes first, because the steps below clear and replace what is on the table.
    screen.rememberLastHand();
    gameData.gameStarted = false;
    gameData.waitForNewGameTimer.end();
    // Until the wait is over the hand stays on show, and those dealt into it are not yet shown as sitting out.
    seats.clearAllTilesAndOutcomes();
    // A hand that starts within these 8 seconds ends the timer in SetGameStarted, so the late
    // clearing does not touch it.
    Clock::Obj().after(gameData.waitForNewGameTimer, RESULTS_SHOWN_FOR, [this] { seats.clearAllTilesAndStates(); });
    // The table is swept before the results are shown, so that bets still lying there are gone
    // when the winnings set out.
    sweepTable();

    std::vector<Winnings> winners;
    for (const PlayerGameFinishData& result : finish.items) {
        SVSeat* seat = seats.seatOfUser(result.userId);
        if (!seat)
            continue;
        showResult(*seat, result);
        // Separate from the test in showResult: with 20 from the pot but a winLoseAmount of -10,
        // chips fly to the player though his seat does not say "win".
        if (result.winFromPot > 0)
            winners.push_back({seat->seatData.position, result.winFromPot});
    }
    logResults(screen.log, gameData.table->tableInfo, finish.items);
    seats.potPools->returnMoneyToPlayerOnGameFinish(winners);
    // The total is reset only after the winnings have been sent on their way.
    seats.potPools->resetTotalBetAmt();
    // A wish to sit out is acted on last, when the results of the hand are already on show.
    screen.options.sitOutIfAsked();
}

void SVHandFlow::sweepTable() {
    // Closing the panel also ends a bet turn, through the connection made in connectTurns.
    panel.setEnabled(false);
    seats.hideInTurnHighlights();
    seats.clearChipStacks();
    seats.refreshDealerFlags(-1);
    seats.stopCountDowns();
    seats.discardPile->reset();
}

void SVHandFlow::showResult(SVSeat& seat, const PlayerGameFinishData& result) {
    seat.seatData.setIsMuck(result.muckCard);
    if (&seat == seats.playerSeat()) {
        seats.showOwnTiles(result.handTileValues);
        screen.setStandUpButtonVisible(true);
    } else {
        seat.showFinishedTile(result.handTileValues);
    }
    // The server's final figure replaces the one that updateBet kept by subtracting bets.
    seat.setChips(result.endChips);
    if (result.winLoseAmount > 0)
        seat.showStateMessage("win");
}

// Order matters here: the player's hand is saved, the snapshot taken, the pile and the winners
// rebuilt and the hand put back. Only then can it be judged whether he has to wait.
void SVHandFlow::resume(const RealTableData& snapshot, TableScreen::SnapshotSource source) {
    const SVTileBar& ownTiles = *seats.playerTileHolder;
    // Read before the snapshot is taken, because the steps after it may change the tiles in the
    // bar.
    const bool heldTiles = ownTiles.tilesCount() > 0;
    const Hand hand = ownTiles.getCurrentHandTileValues();
    screen.roster().takeSnapshot(snapshot);
    // A screen bound anew knows no dealer, and a hand may have begun while the player was away. An update in the
    // middle of a roll or after the results must leave the dice and the cleared table alone.
    if (source == TableScreen::SnapshotSource::Binding && snapshot.dealerUserId > 0)
        seats.refreshDealerFlags(snapshot.dealerUserId);

    seats.DisablePlayerToChooseDiscardTile();
    // The snapshot holds the whole pile, so the old one goes first, or its tiles would lie there
    // twice. The tiles are laid down at once, as they were thrown earlier.
    seats.discardPile->reset();
    for (const TileData& tile : snapshot.allDiscardPile)
        seats.discardPile->append(tile, SVDiscardPile::Arrival::AtOnce);
    for (const TableWinnerData& winner : snapshot.tableWinnerList)
        handleTableWinner(winner);

    if (heldTiles)
        seats.showOwnTiles(hand);
    // A player dealt into the running hand plays it, whether or not its tiles have reached him yet.
    const TableSeat* own = seats.playerSeat();
    // True for a seated player with an empty bar, unless a hand is running and he holds a part in
    // it. Someone who sits down in mid-hand is therefore asked to wait; one dealt in whose tiles
    // are still on their way is not. A watcher has no seat and is not asked.
    asksToWait = own && ownTiles.tilesCount() == 0 && !(gameData.gameStarted && own->seatData.holdsHand());
    if (asksToWait) {
        // With one player seated the notice asks for others to join; with two or more it asks to
        // wait for the next round.
        const bool isAlone = std::ssize(snapshot.seatedPlayersMap()) < PLAYERS_FOR_A_HAND;
        showNotice(isAlone ? "waitingforotherplayerstojoin" : "waitfornextround");
    }
}

// The flag is cleared even when the hand turns out empty, though the notice then stays. Without a
// request to wait the notice is not touched, as it may belong to a turn.
void SVHandFlow::showReconnectedHand(const Hand& hand) {
    seats.showOwnTiles(hand);
    // A player who is dealt in plays this hand, not the next.
    if (std::exchange(asksToWait, false) && seats.playerTileHolder->tilesCount() > 0)
        notice.hide();
}

void SVHandFlow::showNotice(const char* textKey) {
    notice.show(Language::Obj().text(textKey));
}

} // namespace vx
