/*
 * Plays whole hands on the real game screen by sending it the messages a server would send, then
 * checks the screen and the requests it sends back. The script keeps the seating and settings from
 * which it builds its messages, so a test changes those before the message that carries them. Time
 * moves only through advance, which lets tests look just before and just after a delay. Many tests
 * turn on what must wait: tiles, sit-outs and the dealer flag change when the hand, the dice or
 * the results are over.
 */
#include "client/config/Language.h"
#include "screens/solvarra/SVGameScreen.h"
#include "screens/table/Landing.h"
#include "support/Scenario.h"
#include "support/scenario/SolvarraScript.h"

namespace vx {
namespace {

using namespace testing;
using namespace samples;
using Script = SolvarraScript;

constexpr int CHAI = 1;
constexpr int DEWI = 2;

/// The player sits at server seat 2, so Chai shows at place 4 and Dewi at place 1.
class SolvarraTable : public Scenario {
protected:
    void SetUp() override {
        // The edition must be set before the login, and the player is seated after it.
        options.deployment = Script::EDITION;
        logIn();
        table.seatPlayer();
    }

    SVSeatManager& seats() const { return *table.screen().seats; }
    double chipsOf(int userId) const { return seats().seatOfUser(userId)->seatData.ChipsOfExistingUser(); }
    double stackOf(int userId) const { return seats().findChipStackByUserId(userId)->amount(); }
    const Hand& revealedBy(int userId) const { return seats().seatOfUser(userId)->otherTileHolder->holding().revealed; }
    std::vector<int> ownTiles() const { return seats().playerTileHolder->getCurrentHandTileValues().at(0); }
    int faceDownTilesOf(int userId) const { return seats().seatOfUser(userId)->otherTileHolder->tilesCount(); }
    QString lastLogLine() const { return table.screen().log.systemLines().back(); }

    // The code must be among the player's tiles. Of two equal tiles the first one found is tapped.
    void tapTile(int code) {
        const auto& tiles = seats().playerTileHolder->tiles();
        tapAt(middleOf(**std::ranges::find(tiles, code, &SVTile::value)));
    }

    // Closes the options again, so that the test goes on at the uncovered table.
    void switchOption(const char* button) {
        tap("optionButton");
        tap(button);
        tap("closeButton");
    }

    Script table{*this};
};

TEST_F(SolvarraTable, AHandRunsFromTheBlindsToTheResults) {
    table.deal();
    // Both began with 1000 chips. Dewi has posted 10, and Chai's 5 lie in the stack in front of
    // the seat.
    EXPECT_EQ(chipsOf(DEWI), 990);
    EXPECT_EQ(stackOf(CHAI), 5);
    EXPECT_THAT(ownTiles(), ElementsAre(11, 12, 25, 33, 45, 45, 51));
    EXPECT_TRUE(isShown("dealerFlag0"));

    table.askToBet(PLAYER_ID, 10, 20);
    EXPECT_EQ(textOf("actionNotice"), "Call / Fold / Raise");
    EXPECT_TRUE(isShown("currentPlayerCountDown"));
    EXPECT_EQ(table.screen().status.turn(), Turn::Bet);
    tap("callButton");
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("betIn", table.id, "10")));
    // The tap only sent the request; the broadcast of the bet is what the checks below follow.
    table.bet(PLAYER_ID, 10);
    for (const char* part : {"actionsPane", "actionNotice", "currentPlayerCountDown"})
        EXPECT_FALSE(isShown(part)) << part;

    // The blinds and the call make 5 + 10 + 10 = 25. The stacks empty once the chips have flown,
    // hence the wait.
    table.collectBets({25});
    advance(3s);
    EXPECT_EQ(stackOf(DEWI), 0);
    table.draw(13);
    // A player who is named twice discards twice; one who has left discards nothing.
    table.discard({{PLAYER_ID, 33}, {DEWI, 41}, {99, 42}, {DEWI, 45}, {PLAYER_ID, 45}});
    EXPECT_THAT(ownTiles(), ElementsAre(11, 12, 13, 25, 45, 51));
    // Five discards are named, but the one of unknown user 99 adds no tile.
    EXPECT_EQ(seats().discardPile->tilesOnTables(), 4);
    const auto& lines = table.screen().log.systemLines();
    // The last two lines are the discards of 45 by Dewi and by the player.
    EXPECT_THAT(std::vector(lines.end() - 2, lines.end()),
                ElementsAre(hasText(text("tilereddragon")), hasText(text("tilereddragon"))));

    table.declareWinner(DEWI);
    EXPECT_EQ(revealedBy(DEWI), Script::WINNING);
    table.finish({{DEWI, Script::WINNING, 1500}, {CHAI, Script::DEALT, -5, true}, {PLAYER_ID, Script::DEALT, 0}});
    // The result counts from the chips held before the blind: 1000 + 1500, not 990 + 1500.
    EXPECT_EQ(chipsOf(DEWI), 2500);
    EXPECT_THAT(revealedBy(CHAI), ElementsAre(Each(Tile::FACE_DOWN)));
    EXPECT_THAT(lastLogLine(), hasText("lose ¥\u00A00.00"));
    // Of the hand's number, 20481957, only the last five digits are shown.
    EXPECT_THAT(textOf("lastHandLabel"), hasText("**81957"));
    EXPECT_FALSE(isShown("dealerFlag0"));

    // The results stay on the table for 8 s, and then the tiles of every hand checked here are
    // gone.
    advance(7.9s);
    EXPECT_EQ(revealedBy(DEWI), Script::WINNING);
    advance(0.2s);
    EXPECT_THAT(revealedBy(DEWI), IsEmpty());
    EXPECT_THAT(ownTiles(), IsEmpty());

    table.deal();
    table.declareWinner(CHAI);
    EXPECT_EQ(revealedBy(CHAI), Script::WINNING) << "The last hand's muck must not hide this one.";
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(SolvarraTable, ItsNumbersSeatsPotsAndPanelAreInTheTileGamesFace) {
    const auto fontOf = [](const QString& path) { return find<UILabel>(path).textField()->format().font; };
    table.deal();
    // Pot labels exist only once a pot has been announced, so one is sent before the fonts are
    // read.
    table.send("potInfo", QJsonObject{{"potList", QJsonArray{QJsonObject{{"potId", 0}, {"potAmount", 15}}}}});
    table.askToBet(PLAYER_ID, 10, 20);
    for (const char* path : {"seat0/balanceLabel", "seat0/posLabel", "chipStack4/chipAmountLabel", "potpool0/amtLabel",
                             "potpool0/posLabel", "actionNotice", "callButton", "raiseButton", "maxButton"})
        EXPECT_EQ(fontOf(path), Language::VX_MAHJONG()) << path;
    // The labels name the face even if it is not embedded, so that is checked on its own.
    EXPECT_TRUE(FontManager::HasEmbeddedFont(Language::VX_MAHJONG()));
}

TEST_F(SolvarraTable, TheSummaryRowHangsItsTilesFromTheMiddleOfItsTopAndNarrowsOnlyALongHand) {
    table.deal();
    tap("summaryButton");
    const auto& holder = dynamic_cast<UIHolder&>(find("summaryRow/tileHolder"));
    // The child is looked up anew on each call, so the copy measured is the one present at that
    // moment.
    const auto copy = [&holder] { return holder.childAt(0)->bounds(); };
    EXPECT_NEAR(copy().top(), 0, 0.01);
    EXPECT_NEAR(copy().center().x(), holder.layoutSize().width() / 2, 0.01);
    EXPECT_NEAR(copy().height(), 0.7 * seats().playerTileHolder->tiles().front()->origin().height(), 0.01);

    // Fourteen tiles at 0.7 of their size are wider than the holder, so the copy is narrowed to
    // the holder's width.
    seats().playerTileHolder->showTiles({{11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25}});
    EXPECT_NEAR(copy().width(), holder.layoutSize().width(), 0.01);
    EXPECT_NEAR(copy().center().x(), holder.layoutSize().width() / 2, 0.01);
}

TEST_F(SolvarraTable, ABetIsNamedByItsAmountInExactCents) {
    table.startHand();
    // The sum 0.1 + 0.2 is a hair above 0.3 but must count as a call, not a raise. After 0.3 and
    // 40.1 exactly 959.6 of the 1000 remain, and betting all of it is an all-in even though it
    // also equals the call.
    const std::tuple<double, double, const char*> bets[]{
        {0, 0, "check"}, {0.3, 0.1 + 0.2, "call"}, {10, 40.1, "raise"}, {959.6, 959.6, "allin"}};
    for (const auto& [toCall, amount, word] : bets) {
        table.askToBet(DEWI, toCall, 2 * toCall);
        table.bet(DEWI, amount);
        EXPECT_EQ(textOf("seat1/nameOrActionLabel"), text(word).toUpper());
    }
    EXPECT_EQ(chipsOf(DEWI), 0);

    // The ante leaves Chai's chips, 1000 - 2 = 998, without landing in the bet stack. The negative
    // bet and the one that is no number change nothing.
    table.send("blindBet", QJsonObject{{"1", QJsonObject{{"blindType", "ANTE"}, {"blindValue", 2}}}});
    table.bet(CHAI, -50);
    table.send("betBroadCast", QJsonArray{CHAI, "much"});
    EXPECT_EQ(chipsOf(CHAI), 998);
    EXPECT_EQ(stackOf(CHAI), 0);
}

TEST_F(SolvarraTable, CheckOrFoldChecksForFreeAndFoldsOnlyOnce) {
    table.deal();
    switchOption("foldToAnyRaiseButton");
    // Another player's turn must not trigger the option. The player's own free turn is then
    // answered with a check, and the one that costs 10 with a fold.
    table.askToBet(DEWI, 0, 10);
    table.askToBet(PLAYER_ID, 0, 10);
    table.askToBet(PLAYER_ID, 10, 20);
    EXPECT_FALSE(isShown("actionsPane"));
    // The fold has used up the automatic answer, so the same question now opens the panel.
    table.askToBet(PLAYER_ID, 10, 20);
    EXPECT_TRUE(isShown("actionsPane"));
    EXPECT_THAT(server.requests(), ElementsAre(request("betIn", table.id, "0"), request("foldIn", table.id)));

    table.send("foldOut", PLAYER_ID);
    EXPECT_FALSE(isShown("actionsPane"));
    EXPECT_THAT(ownTiles(), IsEmpty());
    EXPECT_EQ(table.screen().status.turn(), std::nullopt);
}

TEST_F(SolvarraTable, CheckOrFoldHoldsOnlyAtTheTableWhereItWasTicked) {
    switchOption("foldToAnyRaiseButton");
    table.screen().Close();
    // Drops what the first table sent, so that the checks below see the second table alone.
    server.takeRequests();

    Script next(*this, "VTRX_normalTable_160_2");
    next.seatPlayer();
    next.deal();
    next.askToBet(PLAYER_ID, 10, 20);
    EXPECT_TRUE(canTap("callButton"));
    EXPECT_THAT(server.requests("foldIn"), IsEmpty());
}

// The loop puts every player in the betting state before the snapshot is built from the seating.
// Applying that snapshot must keep the open panel, the turn and the tiles; the next player's turn
// ends them.
TEST_F(SolvarraTable, ThePanelOutlastsASnapshotButNotTheTurn) {
    for (auto& [seat, player] : table.seating)
        player["state"] = "inBet";
    table.deal();
    table.askToBet(PLAYER_ID, 10, 20);
    table.send("tableUpdate", table.snapshot());
    EXPECT_TRUE(canTap("callButton"));
    EXPECT_EQ(table.screen().status.turn(), Turn::Bet);
    EXPECT_THAT(ownTiles(), SizeIs(7));

    table.askToBet(DEWI, 10, 20);
    EXPECT_FALSE(isShown("actionsPane"));
    EXPECT_TRUE(isShown("hl1"));
}

TEST_F(SolvarraTable, ATileTakesTapsOnceItHasLanded) {
    table.deal();
    table.askToBet(PLAYER_ID, 10, 20);
    table.bet(PLAYER_ID, 10);
    table.draw(13);
    // The tile is still falling, so the tap selects nothing.
    tapTile(13);
    EXPECT_EQ(seats().playerTileHolder->selectedTile(), nullptr);

    // One frame beyond the fall makes sure that the landing has been processed.
    advance(Landing::FALL + Clock::FRAME);
    tapTile(13);
    ASSERT_NE(seats().playerTileHolder->selectedTile(), nullptr);
    EXPECT_EQ(seats().playerTileHolder->selectedTile()->value, 13);
}

TEST_F(SolvarraTable, TheLastTileChosenIsSentASecondBeforeTheLimit) {
    table.deal();
    table.draw(13);
    EXPECT_EQ(textOf("actionNotice"), text("pleasediscard"));
    advance(3s);
    tapTile(25);
    // At 13.8 s nothing has been sent and 33 can still replace 25. With a limit of 15 s the choice
    // goes out at 14 s, so the tap on 11 at 14.1 s comes too late and 33 stays selected.
    advance(10.8s);
    tapTile(33);
    EXPECT_THAT(server.requests(), IsEmpty());
    advance(0.3s);
    tapTile(11);
    advance(5s);
    EXPECT_THAT(server.requests(), ElementsAre(request("discardIn", table.id, 33)));
    EXPECT_EQ(seats().playerTileHolder->selectedTile()->value, 33);
}

TEST_F(SolvarraTable, ALateDiscardGoesAtOnceAndAnOverdueOrOvertakenOneNever) {
    table.deal();
    table.draw(13);
    // Half a second is left. The moment for sending a waiting choice has passed, so a tap is sent
    // at once.
    advance(14.5s);
    tapTile(25);
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("discardIn", table.id, 25)));

    table.send("drawNoticeAgain", 15);
    // The renewed limit of 15 s has run out, and a notice without a number does not start a new
    // one.
    advance(15.2s);
    tapTile(33);
    table.send("drawNoticeAgain", "soon");
    tapTile(33);

    // Each of these events cancels a waiting choice: the end of the discards, the timeout, a fresh
    // notice and the player's sitting out. The 20 s afterwards outlast the limit, so a timer left
    // behind would send its tile.
    const std::function<void()> endings[]{[&] { table.discard({}); }, [&] { table.send("discardTimeout"); },
                                          [&] { table.send("drawNoticeAgain", 15); },
                                          [&] { table.send("playerSitout", PLAYER_ID); }};
    for (const auto& endStep : endings) {
        table.send("drawNoticeAgain", 15);
        tapTile(12);
        endStep();
        advance(20s);
    }
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(SolvarraTable, TheDealerIsFlaggedWhenTheDiceHaveRested) {
    table.startHand();
    // The values are the dealer and the two dice. The flag appears when the dice go, between 2.3 s
    // and 2.7 s after the notice.
    table.send("dealerNotice", QJsonArray{DEWI, 2, 8});
    advance(2.3s);
    EXPECT_TRUE(isShown("diceLocation"));
    EXPECT_FALSE(isShown("dealerFlag1"));
    advance(0.4s);
    EXPECT_FALSE(isShown("diceLocation"));
    EXPECT_TRUE(isShown("dealerFlag1"));

    table.declareWinner(CHAI);
    // When the player quits seat 2 the table turns back, and Dewi at server seat 3 moves from
    // place 1 to place 3.
    table.send("playerJoinTable", QJsonArray{seatedPlayer(PLAYER_ID, {{"state", "quit"}}), 2});
    EXPECT_TRUE(isShown("dealerFlag3")) << "The flag and the tiles follow their owners when the table turns back.";
    EXPECT_EQ(revealedBy(CHAI), Script::WINNING);
    // The player's seat had moved aside for the tiles; now it stands in line again with the seat
    // opposite.
    EXPECT_EQ(find("seat0").x(), find("seat3").x());
}

TEST_F(SolvarraTable, TheDiceRollOnThroughTableUpdatesAndATurnOfTheSeats) {
    table.startHand();
    table.send("dealerNotice", QJsonArray{DEWI, 2, 8});
    advance(0.3s);
    // The snapshot already names the dealer, but it must neither stop the dice nor show the flag
    // early.
    table.send("tableUpdate", table.snapshot({{"dealerUserId", DEWI}}));
    table.send("playerJoinTable", QJsonArray{seatedPlayer(PLAYER_ID, {{"state", "quit"}}), 2});
    EXPECT_TRUE(isShown("diceLocation"));
    for (const int place : {1, 3})
        EXPECT_FALSE(isShown("dealerFlag" + QString::number(place))) << place;

    // That makes 2.8 s since the notice: the roll kept its own time through both messages.
    advance(2.5s);
    EXPECT_FALSE(isShown("diceLocation"));
    EXPECT_TRUE(isShown("dealerFlag3")) << "Dewi's place once the table has turned back.";
}

TEST_F(SolvarraTable, ATableUpdateAfterTheResultsLeavesTheDealerHidden) {
    table.deal();
    table.finish({{DEWI, Script::WINNING, 15}, {PLAYER_ID, Script::DEALT, -15}});
    ASSERT_FALSE(isShown("dealerFlag0"));
    // The results have taken the flag away, and a mere update that names a dealer must not bring
    // it back.
    table.send("tableUpdate", table.snapshot({{"dealerUserId", PLAYER_ID}}));
    EXPECT_FALSE(isShown("dealerFlag0"));

    // Only a binding takes the dealer from the snapshot.
    table.send("tableJoinSuccess", table.snapshot({{"dealerUserId", PLAYER_ID}}));
    EXPECT_TRUE(isShown("dealerFlag0"));
}

/// The player only watches the table.
class SolvarraTableWatched : public Scenario {
protected:
    void SetUp() override {
        options.deployment = Script::EDITION;
        logIn();
    }

    Script table{*this};
};

TEST_F(SolvarraTableWatched, AWatcherWhoOpensTheTableInTheMiddleOfAHandSeesItsDealer) {
    // Nobody sits at the bottom here, so the places are the server's seat numbers: Dewi shows at 3
    // and Chai at 0.
    table.watch({{"gameRecordId", 20481957}, {"dealerUserId", DEWI}});
    EXPECT_TRUE(isShown("dealerFlag3"));

    // From then on the hand's own messages place the dealer, until the table is opened again.
    table.send("tableUpdate", table.snapshot({{"dealerUserId", CHAI}}));
    EXPECT_TRUE(isShown("dealerFlag3"));
    EXPECT_FALSE(isShown("dealerFlag0"));
    table.screen().Close();
    table.watch({{"gameRecordId", 20481958}, {"dealerUserId", CHAI}});
    EXPECT_TRUE(isShown("dealerFlag0"));
    EXPECT_FALSE(isShown("dealerFlag3"));
}

TEST_F(SolvarraTable, ThePlayersDealerButtonStandsBesideHisSeat) {
    table.startHand();
    table.send("dealerNotice", QJsonArray{PLAYER_ID, 2, 8});
    advance(3s);
    ASSERT_TRUE(isShown("dealerFlag0"));
    EXPECT_LT(QLineF(middleOf("dealerFlag0"), middleOf("seat0")).length(), 120)
        << "The seat moves aside for the tiles, and the button goes with it.";
}

TEST_F(SolvarraTable, TheCountDownsBetweenHandsShareOneLabel) {
    // The second countdown takes over the label. The first must then end silently: had it run on,
    // it would have put up a notice within its 2 s.
    table.send("delayResultCountDown", 2);
    table.send("newGameCountdown", 5);
    EXPECT_EQ(textOf("noticeCountDownLabel"), "Next hand in 5 s");
    // Of 5 s there are 0.9 left, which shows as 1, so the seconds round up.
    advance(4.1s);
    EXPECT_EQ(textOf("noticeCountDownLabel"), "Next hand in 1 s");
    advance(1s);
    EXPECT_FALSE(isShown("noticeCountDownLabel"));
    EXPECT_FALSE(isShown("actionNotice"));

    table.send("delayResultCountDown", 2);
    // Calling off the new hand leaves the merge countdown running, and its end asks the player to
    // wait for a seat.
    table.send("newGameCountdownOff", table.id);
    EXPECT_EQ(textOf("noticeCountDownLabel"), "Tables merge in 2 s");
    advance(2s);
    EXPECT_EQ(textOf("actionNotice"), text("waitforseat"));

    BlindInfoData next;
    next.smallBlind = 500;
    next.bigBlind = 1000;
    next.ante = 50;
    table.screen().DisplayNextBlindUpdate(true, next);
    EXPECT_EQ(textOf("actionNotice"), "Next level blinds: 500 / 1000  ante 50");
    // The notice of the next blinds goes away by itself after about 5 s.
    advance(5.1s);
    EXPECT_FALSE(isShown("actionNotice"));
}

TEST_F(SolvarraTable, AWishToSitOutSurvivesASnapshotAndIsSentOnceAfterTheHand) {
    table.deal();
    switchOption("sitoutNextGameButton");
    table.send("tableUpdate", table.snapshot());
    EXPECT_THAT(server.requests(), IsEmpty());
    // The first result sends the wish. The second one shows that it is spent and does not go out
    // twice.
    table.finish({});
    table.finish({});
    table.send("playerSitout", PLAYER_ID);
    tap("imBackButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("awayMessage", table.id), request("backMessage", table.id)));
}

TEST_F(SolvarraTable, BetweenHandsASitOutGoesAtOnceAndOnlyOnce) {
    table.deal();
    table.finish({});
    // No hand is running, so there is nothing to wait for. The next hand's end must not send the
    // wish again.
    switchOption("sitoutNextGameButton");
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("awayMessage", table.id)));
    table.deal();
    table.finish({});
    EXPECT_THAT(server.requests("awayMessage"), IsEmpty());
}

TEST_F(SolvarraTable, ASeatSaysSitOutOnlyOnceTheHandItPlayedIsOffTheTable) {
    table.send("gameStart", QJsonArray{20481957, table.settings});
    // The wish comes after the hand has started but before any tile is dealt, and it must still
    // wait for the results.
    switchOption("sitoutNextGameButton");
    table.send("playerChips", byUser({{PLAYER_ID, 1000}, {CHAI, 1000}, {DEWI, 1000}}));
    table.send("dealerNotice", QJsonArray{PLAYER_ID});
    table.postBlinds(CHAI, DEWI);
    table.send("initHand", hand(Script::DEALT));
    table.declareWinner(DEWI);
    // Neither the winner's declaration nor the list of losers counts as the end of the hand.
    table.send("tableLoserIdList", QJsonArray{PLAYER_ID, CHAI});
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    table.finish({{DEWI, Script::WINNING, 15}, {CHAI, Script::DEALT, -5}, {PLAYER_ID, Script::DEALT, -10}});
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("awayMessage", table.id)));
    // The server confirms at once, but the seats keep the outcome of the hand until the results
    // leave the table after 8 s. Then both sit-outs appear and the winner's mark goes.
    table.send("playerSitout", PLAYER_ID);
    table.send("playerSitout", CHAI);
    EXPECT_FALSE(isShown("seat0/finalStateDisplay"));
    EXPECT_FALSE(isShown("seat4/finalStateDisplay"));
    EXPECT_EQ(textOf("seat1/finalStateDisplay"), text("win").toUpper());

    advance(8.1s);
    EXPECT_EQ(textOf("seat0/finalStateDisplay"), text("sitout").toUpper());
    EXPECT_EQ(textOf("seat4/finalStateDisplay"), text("sitout").toUpper());
    EXPECT_FALSE(isShown("seat1/finalStateDisplay"));
}

TEST_F(SolvarraTable, ASnapshotThatCallsAPlayerOfTheRunningHandAwaySitsHimOutWhenTheHandIsOver) {
    table.deal();
    // The snapshot calls Dewi away and in the game at once. The running hand wins: the tiles stay,
    // and the mark waits until the results are cleared.
    table.seating[3] = seatedPlayer(DEWI, {{"away", true}, {"state", "inGame"}});
    table.send("tableUpdate", table.snapshot());
    EXPECT_FALSE(isShown("seat1/finalStateDisplay"));
    EXPECT_EQ(faceDownTilesOf(DEWI), 7);

    table.send("tableLoserIdList", QJsonArray{DEWI});
    table.finish({{PLAYER_ID, Script::WINNING, 10}, {DEWI, Script::DEALT, -10}});
    EXPECT_FALSE(isShown("seat1/finalStateDisplay"));
    advance(8.1s);
    EXPECT_EQ(textOf("seat1/finalStateDisplay"), text("sitout").toUpper());
}

TEST_F(SolvarraTable, APlayerMarkedAwayInTheMiddleOfTheHandHoldsItsTilesUntilItLeavesTheTable) {
    table.deal();
    // Being marked away does not end a player's part in the hand. A fold does, and takes the tiles
    // at once; the others lie until the results are cleared.
    table.send("playerSitout", DEWI);
    table.send("playerSitout", PLAYER_ID);
    EXPECT_EQ(faceDownTilesOf(DEWI), 7);
    EXPECT_THAT(ownTiles(), SizeIs(7));

    table.send("foldOut", DEWI);
    EXPECT_EQ(faceDownTilesOf(DEWI), 0);
    table.finish({{CHAI, Script::WINNING, 10}, {PLAYER_ID, Script::DEALT, -10}});
    EXPECT_THAT(ownTiles(), SizeIs(7));
    advance(8.1s);
    EXPECT_EQ(seats().playerTileHolder->tilesCount(), 0);
    EXPECT_EQ(faceDownTilesOf(CHAI), 0);
}

TEST_F(SolvarraTable, ASnapshotAsksToWaitOnlyAPlayerWhomTheRunningHandDidNotDealIn) {
    // The dice are still rolling, and the tiles have yet to come.
    table.startHand();
    table.send("dealerNotice", QJsonArray{DEWI, 2, 8});
    table.send("tableUpdate", table.snapshot());
    EXPECT_FALSE(isShown("actionNotice"));

    table.send("gameStart", QJsonArray{20481958, table.settings});
    // The player is not named among the chips of this hand, and that is what makes the next
    // snapshot ask for a wait.
    table.send("playerChips", byUser({{CHAI, 1000}, {DEWI, 1000}}));
    table.send("tableUpdate", table.snapshot());
    EXPECT_EQ(textOf("actionNotice"), text("waitfornextround"));
}

TEST_F(SolvarraTable, APlayerWithoutChipsIsOfferedARebuyAtOnce) {
    table.deal();
    // Losing all 1000 chips leaves zero, so the sit-out that follows opens the rebuy form, which
    // asks for the range.
    table.finish({{PLAYER_ID, Script::DEALT, -1000}});
    table.send("playerSitout", PLAYER_ID);
    server.send("buyinRange", buyinRange(table.id, 100, 2000));
    tap("joinInCashButton");
    EXPECT_THAT(server.requests(), ElementsAre(requestNamed("requestBuyinRange"), requestNamed("regularTableRebuyin")));
}

/// A table that names no least amount to join with, as many do: a player who has lost every chip must still buy in.
class SolvarraTableWithoutLeastJoin : public Scenario {
protected:
    void SetUp() override {
        options.deployment = Script::EDITION;
        logIn();
        // The settings have to change before the player is seated. The player then sits at seat 2
        // with no chips.
        table.settings.remove("minJoinAmount");
        table.seatPlayer(2, 0);
    }

    Script table{*this};
};

TEST_F(SolvarraTableWithoutLeastJoin, APlayerWithoutChipsGetsTheRebuyOrTheBalanceQuestion) {
    table.send("playerSitout", PLAYER_ID);
    EXPECT_TRUE(isShown("bringMoneyLabel"));
    tap("cancelButton");
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("requestBuyinRange", table.id)));

    // After a cancel the button for coming back opens the form again and asks for the range
    // afresh. The rebuy then takes the least amount, 100.
    tap("imBackButton");
    server.send("buyinRange", buyinRange(table.id, 100, 2000));
    tap("joinInCashButton");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(request("requestBuyinRange", table.id), request("regularTableRebuyin", table.id, "100")));

    // With both wallets empty no form can help, so a dialog appears and nothing is asked of the
    // server.
    updatePlayer({{"cash", 0}, {"bonusWallet", 0}});
    tap("imBackButton");
    EXPECT_THAT(dialogs(), ElementsAre(text("notenoughbuyincurrency")));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(SolvarraTable, ASitDownOfASeatedPlayerClosesTheOpenFormAndOpensNone) {
    table.deal();
    table.finish({{PLAYER_ID, Script::DEALT, -1000}});
    table.send("playerSitout", PLAYER_ID);
    ASSERT_TRUE(isShown("bringMoneyLabel"));

    // The open rebuy form is closed and the chosen seat noted, but no second form opens: the one
    // range request is still that of the rebuy.
    table.screen().clickSitDownHandler(4);
    EXPECT_FALSE(isShown("bringMoneyLabel"));
    EXPECT_EQ(table.screen().gameData().table->mPrivate.seatPos, 4);
    EXPECT_THAT(server.takeRequests(), ElementsAre(requestNamed("requestBuyinRange")));
}

TEST_F(SolvarraTable, AReconnectRestoresTheHand) {
    // Closing without a word to the server leaves the player seated there, as a lost connection
    // does.
    table.screen().Close({.doNotSendServerAnything = true});
    table.seating[0]["state"] = "fold";
    table.seating[2]["state"] = table.seating[3]["state"] = "inGame";
    // The code 777 stands for no known tile, yet it still counts in the pile.
    table.reconnect({{"allDiscardPile", QJsonArray{QJsonObject{{"tile", 41}}, QJsonObject{{"tile", 777}}}}});
    EXPECT_THAT(ownTiles(), SizeIs(7));
    EXPECT_EQ(seats().discardPile->tilesOnTables(), 2);

    table.draw(13);
    // Dewi is in the hand and gets a discard clock, while Chai has folded and gets none.
    EXPECT_TRUE(isShown("seat1/timeClip"));
    EXPECT_FALSE(isShown("seat4/timeClip"));
    EXPECT_EQ(table.screen().status.turn(), Turn::Discard);
}

TEST_F(SolvarraTable, AReconnectPutsTheDealerFlagWhereTheSnapshotSays) {
    table.deal();
    ASSERT_TRUE(isShown("dealerFlag0"));
    // The next hand has begun while the player was away.
    table.reconnect({{"dealerUserId", CHAI}});
    EXPECT_TRUE(isShown("dealerFlag4"));
    EXPECT_FALSE(isShown("dealerFlag0"));

    table.send("tableUpdate", table.snapshot());
    EXPECT_TRUE(isShown("dealerFlag4"));
}

TEST_F(SolvarraTable, AReconnectAsksToWaitOnlyAPlayerWhoIsNotDealtIn) {
    table.screen().Close({.doNotSendServerAnything = true});
    // An empty hand tells that the player was not dealt in. The full one sent next has to clear
    // the notice again.
    table.send("tableReconnectMessage", QJsonArray{table.snapshot(), hand({})});
    EXPECT_EQ(textOf("actionNotice"), text("waitfornextround"));

    table.reconnect();
    EXPECT_THAT(ownTiles(), SizeIs(7));
    EXPECT_FALSE(isShown("actionNotice"));
}

TEST_F(SolvarraTable, APooledScreenKeepsTheMuckOptionAndNothingElseOfItsLastTable) {
    // The steps down to the closing leave something of every kind behind: bets, a pot, a discard,
    // a chosen tile, an open panel, a countdown and rolling dice.
    switchOption("muckCardButton");
    table.deal();
    table.collectBets({15});
    table.bet(DEWI, 40);
    table.discard({{DEWI, 41}});
    table.draw(13);
    tapTile(25);
    table.askToBet(PLAYER_ID, 40, 80);
    table.send("delayResultCountDown", 3);
    table.send("dealerNotice", QJsonArray{DEWI, 2, 8});
    const SVGameScreen* first = &table.screen();
    table.screen().Close();
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("muckCard", table.id), requestNamed("quitTableConfig")));

    Script next(*this, "VTRX_normalTable_160_2");
    next.watch();
    // Unless the very same screen is used again, the checks below would prove nothing.
    ASSERT_EQ(&next.screen(), first);
    EXPECT_THAT(server.allRequests(), Contains(request("muckCard", next.id)));
    // Looks at once and again after 20 s, when any timer left over from the first table would have
    // fired.
    for (const Seconds wait : {0s, 20s}) {
        advance(wait);
        for (const char* part :
             {"actionsPane", "actionNotice", "noticeCountDownLabel", "diceLocation", "potpool0", "hl0", "dealerFlag0",
              "dealerFlag3", "currentPlayerCountDown", "levelBar", "chipAmountLabel"})
            EXPECT_FALSE(isShown(part)) << part;
        EXPECT_THAT(viewsOf<SVTile>(), IsEmpty());
    }
    // Tile 25 was chosen at the first table and must not be sent from the second.
    EXPECT_THAT(server.requests("discardIn"), IsEmpty());
}

TEST_F(SolvarraTable, TheLogShowsANicknameAsPlainText) {
    table.send("playerJoinTable", QJsonArray{seatedPlayer(7, {{"nickName", "<b>x</b>"}}), 5});
    // A bet of 0 is logged as a check, and the tags in the name must come out as typed.
    table.bet(7, 0);
    tap("chatButton");
    EXPECT_THAT(textsIn("systemMessageHolder").back(), hasText("<b>x</b> checks"));
    EXPECT_FALSE(isShown("chatMessageHolder"));
}

class SolvarraShowdown : public Scenario, public WithParamInterface<QSize> {
protected:
    void SetUp() override {
        // The window size, too, has to be set before the login.
        options.windowSize = GetParam();
        options.deployment = Script::EDITION;
        logIn();
        table.fillSeats();
        table.seatPlayer();
    }

    static QRectF onStage(const QString& path) { return find(path).boundsIn(stage()); }

    Script table{*this};
};

TEST_P(SolvarraShowdown, EveryRevealedHandLiesBesideItsSeatAndOnTheStage) {
    table.startHand();
    // Ten tiles in four groups make a wide hand, shown here by every player but the watcher's own
    // seat.
    const Hand longest{{31, 32, 33}, {24, 25, 26}, {44, 44}, {46, 47}};
    std::vector<Script::Result> results{{PLAYER_ID, Script::DEALT, -50}};
    for (const auto& [seat, player] : table.seating) {
        if (const int userId = player["userId"].toInt(); userId != PLAYER_ID)
            results.push_back({userId, longest, 10});
    }
    // Without a full table some places would be empty and their overlaps would go unchecked.
    ASSERT_EQ(results.size(), SEATS_PER_TABLE);
    table.finish(results);

    const QRectF stageArea(0, 0, stage().stageWidth(), stage().stageHeight());
    std::vector<QRectF> seats, hands;
    for (int place = 0; place < SEATS_PER_TABLE; ++place) {
        const QString seat = "seat" + QString::number(place);
        // A seat's area is its frame joined with the line of the name, which also must not be
        // covered.
        seats.push_back(onStage(seat + "/insideFrame") | onStage(seat + "/nameOrActionLabel"));
        if (place != SeatRotation::BOTTOM)
            hands.push_back(onStage(seat + "/otherTileHolder"));
    }
    for (std::size_t place = 0; place < hands.size(); ++place) {
        const QRectF& hand = hands[place];
        EXPECT_TRUE(stageArea.contains(hand)) << place;
        for (const QRectF& seat : seats)
            EXPECT_FALSE(hand.intersects(seat)) << place;
        // Starting behind the current hand compares each pair once. The numbers printed count the
        // hands, which leave out the bottom place.
        for (std::size_t other = place + 1; other < hands.size(); ++other)
            EXPECT_FALSE(hand.intersects(hands[other])) << place << " " << other;
    }
}

INSTANTIATE_TEST_SUITE_P(StageSizes, SolvarraShowdown,
                         Values(QSize(1024, 768), QSize(1280, 720), QSize(1366, 768), QSize(1024, 900)));

// The lines that one language is expected to log for a call, a win and a loss, with the currency
// sign and amount held together by a no-break space.
struct MoveWords {
    const char* language;
    const char* call;
    const char* win;
    const char* loss;
};

class SolvarraLogWords : public SolvarraTable, public WithParamInterface<MoveWords> {
protected:
    // The constructor runs before SetUp, so the login already happens in this language.
    SolvarraLogWords() { options.language = GetParam().language; }
};

INSTANTIATE_TEST_SUITE_P(
    InEveryLanguage, SolvarraLogWords,
    Values(MoveWords{"en", "Dewi calls ¥\u00A010.00", "Dewi wins ¥\u00A01500.00", "Chai loses ¥\u00A05.00"},
           MoveWords{"id", "Dewi ikut ¥\u00A010.00", "Dewi menang ¥\u00A01500.00", "Chai kalah ¥\u00A05.00"},
           MoveWords{"km", "Dewi តាម ¥\u00A010.00", "Dewi ឈ្នះ ¥\u00A01500.00", "Chai ចាញ់ ¥\u00A05.00"},
           MoveWords{"ko", "Dewi 콜 ¥\u00A010.00", "Dewi ¥\u00A01500.00 획득", "Chai ¥\u00A05.00 잃음"},
           MoveWords{"th", "Dewi ตาม ¥\u00A010.00", "Dewi ชนะ ¥\u00A01500.00", "Chai แพ้ ¥\u00A05.00"},
           MoveWords{"vi", "Dewi theo ¥\u00A010.00", "Dewi thắng ¥\u00A01500.00", "Chai thua ¥\u00A05.00"},
           MoveWords{"zh", "Dewi 跟注 ¥\u00A010.00", "Dewi 赢 ¥\u00A01500.00", "Chai 输 ¥\u00A05.00"},
           MoveWords{"ja", "Dewi コール ¥\u00A010.00", "Dewi が¥\u00A01500.00を獲得", "Chai は¥\u00A05.00の負け"}),
    [](const auto& info) { return std::string(info.param.language); });

TEST_P(SolvarraLogWords, TellTheMovesAndTheResultsAsTheBetLinesDo) {
    table.deal();
    table.askToBet(DEWI, 10, 20);
    table.bet(DEWI, 10);
    // The loss is sent as -5 and logged as 5.00, since the word itself tells the direction.
    table.finish({{DEWI, Script::WINNING, 1500}, {CHAI, Script::DEALT, -5, true}, {PLAYER_ID, Script::DEALT, 0}});
    // The log holds other lines as well, so the three only have to be among them.
    EXPECT_THAT(table.logLines(), IsSupersetOf({GetParam().call, GetParam().win, GetParam().loss}));
}

} // namespace
} // namespace vx
