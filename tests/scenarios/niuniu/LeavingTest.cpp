/*
 * Covers the ways out of a table and the pauses in between: leaving, standing up, sitting out,
 * rebuying and closing the screen. A wish is either sent at once or kept until the hand allows it,
 * and the tests check that it goes out once, survives a new binding of the table and does not
 * reach the next table. Confirmation dialogs come before most requests, and the screen often stays
 * open until the server's message arrives. Time matters throughout: a rebuy falls due about 5 s
 * after the player is sat out, and a kept wish to leave is carried out 15 s after a hand at the
 * latest.
 */
#include "scenarios/niuniu/NiuniuTable.h"

namespace vx {
namespace {

using namespace testing;
using namespace samples;

// An observer's screen closes with the confirmation. A seated player's confirmation only sends
// quitTableConfig, and the screen stays until playerQuit names that player. Closing then ends the
// observation as well but must not repeat the first request, which takeRequests has already
// removed from the list.
TEST_F(NiuniuTable, AnObserverLeavesAtOnceAndAPlayerWhenTheServerLetsHim) {
    table.watch();
    tap("quitBtn");
    EXPECT_THAT(dialogs(), ElementsAre(text("leavethetable")));
    tap("okButton");
    EXPECT_THAT(server.takeRequests(), Contains(request("quitObserveTable", table.id)));
    EXPECT_FALSE(table.isOpen());

    table.seatPlayer();
    table.startHand();
    tap("quitBtn");
    EXPECT_THAT(dialogs(), ElementsAre(text("leavethetablewithgame")));
    tap("okButton");
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("quitTableConfig", table.id)));
    EXPECT_TRUE(table.isOpen());

    table.send("playerQuit", QJsonObject{{"userId", PLAYER}});
    EXPECT_THAT(server.requests(),
                AllOf(Contains(request("quitObserveTable", table.id)), Not(Contains(requestNamed("quitTableConfig")))));
    EXPECT_FALSE(table.isOpen());
}

// From the moment the dealer is known, a confirmed wish to leave is held back, and even the end of
// the hand sends nothing. It is released by 15 s of silence, by the next gameStart, or 5 s into a
// count-down of 9.
TEST_F(NiuniuTable, OnceTheDealerIsKnownThePlayerLeavesAtTheFirstSignOfTheNextHand) {
    const std::vector<std::function<void()>> signs{
        [this] { advance(15s); },
        [this] { table.send("gameStart", QJsonArray{2, table.settings}); },
        [this] {
            table.send("newGameCountdown", 9);
            advance(5s);
        },
    };
    for (const auto& sign : signs) {
        table.seatPlayer();
        table.playUntilChoosing(CHAI);
        tap("quitBtn");
        EXPECT_THAT(dialogs(), ElementsAre(text("wanttoquitwhileplaying")));
        tap("okButton");
        table.finish({});
        EXPECT_THAT(server.requests(), IsEmpty());

        sign();
        EXPECT_FALSE(table.isOpen());
        // Long enough for the other releases to come due as well; the request must still have gone
        // out only once.
        advance(20s);
        EXPECT_THAT(server.requests("quitTableConfig"), ElementsAre(request("quitTableConfig", table.id)));
    }
}

// A join or reconnect message binds the screen to the table's state anew. That must neither drop
// the wish nor cancel the timer that carries it out, so both bindings are crossed with both
// timers.
TEST_F(NiuniuTable, AWishToLeaveAfterTheHandSurvivesABindingOfTheTableAgain) {
    const std::map<std::string, std::function<void()>> bindings{
        {"join", [this] { table.send("tableJoinSuccess", table.snapshot()); }},
        {"reconnect", [this] { table.send("tableReconnectMessage", QJsonArray{table.snapshot(), QJsonArray()}); }},
    };
    struct Close {
        const char* after;
        std::function<void()> start;
        Seconds wait;
    };
    const std::vector<Close> closes{{"the hand", [] {}, 15s},
                                    {"the count-down", [this] { table.send("newGameCountdown", 9); }, 5s}};
    for (const auto& [binding, bindAgain] : bindings) {
        for (const Close& close : closes) {
            table.seatPlayer();
            table.playUntilChoosing(CHAI);
            tap("quitBtn");
            tap("okButton");
            table.finish({});
            close.start();
            bindAgain();
            // The binding comes at the very start of the wait, and the tenth of a second carries
            // the clock just past the due time.
            advance(close.wait + 0.1s);
            EXPECT_FALSE(table.isOpen()) << binding << " after " << close.after;
            EXPECT_THAT(server.takeRequests(), Contains(request("quitTableConfig", table.id)));
        }
    }
}

TEST_F(NiuniuTable, ARebuyThatIsDueSurvivesABindingOfTheTableAgain) {
    const std::map<std::string, std::function<void()>> bindings{
        {"join", [this] { table.send("tableJoinSuccess", table.snapshot()); }},
        {"reconnect", [this] { table.send("tableReconnectMessage", QJsonArray{table.snapshot(), QJsonArray()}); }},
    };
    for (const auto& [binding, bindAgain] : bindings) {
        table.seatPlayer(2, 20);
        // The snapshot is built from the seating, so it has to show the player as away too;
        // otherwise the binding would contradict the sit-out.
        table.seating[2]["away"] = true;
        table.send("playerSitout", PLAYER);
        advance(3s);
        bindAgain();
        // 3 s before the binding and 2.1 s after it make 5.1 s, just past the 5 s delay. Had the
        // binding started the delay afresh, nothing would be sent before 8 s.
        advance(2.1s);
        EXPECT_THAT(server.takeRequests(), ElementsAre(request("requestBuyinRange", table.id))) << binding;

        // Bound again while the answer is still awaited, the screen must open the form when the
        // range arrives, without asking a second time.
        bindAgain();
        server.send("buyinRange", buyinRange(table.id, 150, 3000));
        tap("joinInCashButton");
        table.send("playerRebuy", QJsonArray{PLAYER, 150});
        EXPECT_THAT(server.takeRequests(),
                    ElementsAre(request("regularTableRebuyin", table.id, "150"), request("backMessage", table.id)))
            << binding;

        // Now with the automatic rebuy, which asks for the range without the delay. The range is
        // asked for twice here, once more than without a binding, and two answers come back, yet
        // only one rebuy may follow.
        flipOption("autoBuyInButton");
        table.send("playerChips", byUser({{PLAYER, 0}}));
        table.send("playerSitout", PLAYER);
        bindAgain();
        server.send("buyinRange", buyinRange(table.id, 150, 3000));
        server.send("buyinRange", buyinRange(table.id, 150, 3000));
        EXPECT_THAT(server.takeRequests(),
                    ElementsAre(request("requestBuyinRange", table.id), request("requestBuyinRange", table.id),
                                request("regularTableRebuyin", table.id, "150")))
            << binding;
        // Unticked again, because the next pass begins with the form filled in by hand.
        flipOption("autoBuyInButton");
    }
}

TEST_F(NiuniuTable, AJoinThatSeatsThePlayerClosesTheFormOfAFirstJoin) {
    table.watch();
    tap("sit4");
    // Asserted first, since the check after the join would also pass if the form had never opened.
    ASSERT_TRUE(isShown("bringMoneyLabel"));
    table.seatPlayer();
    EXPECT_FALSE(isShown("bringMoneyLabel"));
}

TEST_F(NiuniuTable, AReconnectSoonAfterAHandKeepsWhatItsSnapshotShows) {
    table.seatPlayer();
    table.playUntilChoosing(CHAI);
    table.finish({});
    // The snapshot puts the player into a new choice of cards while the clearing up after the
    // finished hand is still pending. 16 s outlast the 15 s that follow a hand, so a leftover
    // timer would have taken these cards away.
    const QJsonObject choosing = table.snapshot({{"state", "choose_card"}, {"dealerUserId", CHAI}});
    table.send("tableReconnectMessage", QJsonArray{choosing, hand(NiuniuScript::DEALT)});
    advance(16s);
    EXPECT_THAT(ownCards(), UnorderedElementsAreArray(NiuniuScript::DEALT.at(0)));
}

TEST_F(NiuniuTable, APlayerWhoWantsToLeaveIsNotDealtInAfterAHandThatWasStopped) {
    table.seatPlayer();
    table.playUntilChoosing(CHAI);
    tap("quitBtn");
    tap("okButton");
    // A stopped hand brings no gameFinish, so the wish to leave must not depend on that message;
    // the next gameStart has to release it.
    server.send("gameStop", table.id);
    table.send("gameStart", QJsonArray{2, table.settings});
    EXPECT_FALSE(table.isOpen());
    EXPECT_THAT(server.requests(), Contains(request("quitTableConfig", table.id)));
}

TEST_F(NiuniuTable, APlayerOnHisWayOutIsOfferedNoRebuyAndGivesUpHisSeatOnlyOnce) {
    table.seatPlayer(2, 20);
    table.send("playerSitout", PLAYER);
    table.screen().RequestToStandUp();
    tap("okButton");
    // With a balance of 20 a rebuy would come up after 5 s. At 6 s none may have been asked for,
    // because the player is already leaving.
    advance(6s);

    table.screen().RequestToStandUp();
    // The server reports the seat as quitting while the second question is still open. Confirming
    // it then must not give up the seat again.
    table.send("playerJoinTable", QJsonArray{seatedPlayer(PLAYER, {{"state", "quit"}}), 2});
    tap("okButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("quitTableConfig", table.id)));
}

TEST_F(NiuniuTable, ARangeThatTheFormHasUsedLeavesNoAutomaticRebuyWaiting) {
    table.seatPlayer(2, 20);
    flipOption("autoBuyInButton");
    // Coming back with too little money starts the automatic rebuy, and the range error makes the
    // screen ask again. The first range is used up by the form; once that is closed, a second one
    // must not set off a rebuy nobody is waiting for.
    table.screen().RequestImBack();
    table.send("errorMessage", "buyInRangeError");
    server.send("buyinRange", buyinRange(table.id, 150, 3000));
    tap("closeButton");
    server.send("buyinRange", buyinRange(table.id, 150, 3000));
    EXPECT_THAT(server.requests("regularTableRebuyin"), IsEmpty());
}

TEST_F(NiuniuTable, AWinnerStaysUntilTheHandIsOver) {
    table.seatPlayer();
    table.playUntilChoosing(CHAI);
    // Named as winner before the hand is over, the player can neither quit nor stand up. Both
    // dialogs only explain this, and their button sends nothing.
    table.send("tableWinner", QJsonObject{{"playerId", PLAYER}, {"winTiles", hand(NiuniuScript::NIU_8)}});
    tap("quitBtn");
    EXPECT_THAT(dialogs(), ElementsAre(text("stoppotwinnerfromquit")));
    tap("okButton");
    table.screen().RequestToStandUp();
    EXPECT_THAT(dialogs(), ElementsAre(text("stoppotwinnerfromstandup")));
    tap("okButton");
    EXPECT_THAT(server.requests(), IsEmpty());

    table.finish({{PLAYER, NiuniuScript::NIU_8, 10}});
    tap("optionButton");
    tap("standupButton");
    tap("okButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("quitTableConfig", table.id)));
}

TEST_F(NiuniuTable, ClosingStopsEverythingOnceAndLeavesNothingForTheNextTable) {
    advance(1s);
    // The count of timers before any table is open serves as the baseline for the check after
    // closing.
    const int timersInLobby = clock.pendingCount();
    table.seatPlayer(2, 20);
    table.playUntilChoosing(CHAI);
    // From here on as much as possible is left running at once: a reconnect time of 60 s, the
    // showdown, a rebuy that is due and an open dialog.
    table.send("playerConnectStatus", QJsonObject{{"playerId", DEWI}, {"disconnectExtraTime", 60}});
    table.finish({{CHAI, NiuniuScript::NIUNIU, 1}});
    table.send("playerSitout", PLAYER);
    tap("quitBtn");

    // Holding a shared pointer keeps the screen alive after Close, so that the second Close and a
    // late seat click reach a valid object.
    const auto screen = shared(&table.screen());
    screen->Close();
    screen->Close();
    screen->clickSitDownHandler(NO_SEAT);
    advance(1s);
    EXPECT_LE(clock.pendingCount(), timersInLobby);
    EXPECT_THAT(server.requests(), AllOf(Contains(request("quitTableConfig", table.id)).Times(1),
                                         Not(Contains(requestNamed("requestBuyinRange")))));

    NiuniuScript next(*this, "NIUNIU_normalTable_161_1");
    next.watch();
    // The next table gets the very same screen object, so anything the first one left behind would
    // show up here.
    EXPECT_EQ(&next.screen(), screen.get());
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_THAT(screen->log.systemLines(), IsEmpty());
    for (const char* gone : {"imBackButton", "lastHandLabel", "dealerHat", "actionNotice"})
        EXPECT_FALSE(isShown(gone)) << gone;
}

TEST_F(NiuniuTable, ATournamentTableOffersNoSeatsAndNoWayOutUntilItCloses) {
    NiuniuScript tour(*this, "NIUNIU_tourTable_9_1");
    tour.watch();
    EXPECT_FALSE(isShown("sit1"));
    tour.seatPlayer();
    EXPECT_FALSE(isShown("quitBtn"));
    EXPECT_FALSE(isShown("optionButton"));

    // The quit button is hidden, but a request to close can still come from elsewhere. It leads
    // back to the lobby and hides the seats while the table itself stays open.
    tour.screen().RequestToCloseGameScreen();
    EXPECT_EQ(textOf("okButton"), upper("backtolobby"));
    tap("okButton");
    EXPECT_FALSE(isShown("seats"));

    // Another table of the same tournament closes first, and that must have no effect; only a
    // message with this table's own id closes it.
    server.send("tournamentTableClose", QJsonArray{"NIUNIU_tourTable_9_2", "NIUNIU_tournament_9"});
    EXPECT_TRUE(tour.isOpen());
    server.send("tournamentTableClose", QJsonArray{tour.id, "NIUNIU_tournament_9"});
    EXPECT_FALSE(tour.isOpen());
    EXPECT_THAT(server.requests(),
                AllOf(Contains(request("quitObserveTable", tour.id)), Not(Contains(requestNamed("quitTableConfig")))));
}

TEST_F(NiuniuTable, SittingOutWaitsForTheEndOfTheHandAndImBackUndoesIt) {
    // A balance of 150 is just enough to stay clear of a rebuy, which 149.99 would bring. The 6 s
    // further down therefore pass with no request for a range.
    table.seatPlayer(2, 150);
    table.startHand();
    flipOption("sitoutNextGameButton");
    EXPECT_THAT(server.requests(), IsEmpty());
    table.finish({});
    // A second gameFinish for the same hand must not send the sit-out again.
    table.finish({});
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("awayMessage", table.id)));

    table.send("playerSitout", PLAYER);
    advance(6s);
    tap("imBackButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("backMessage", table.id)));
    table.send("playerBack", PLAYER);
    EXPECT_FALSE(isShown("imBackButton"));
}

TEST_F(NiuniuTable, BetweenHandsASitOutGoesAtOnceAndOnlyOnce) {
    table.seatPlayer(2, 150);
    flipOption("sitoutNextGameButton");
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("awayMessage", table.id)));

    table.send("playerSitout", PLAYER);
    // Sat out and back again: the earlier request is settled, so the option can be ticked once
    // more and is sent at once.
    table.send("playerBack", PLAYER);
    table.startHand();
    table.finish({});
    flipOption("sitoutNextGameButton");
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("awayMessage", table.id)));
    // A whole further hand passes, since a request already sent between hands must not be taken
    // for one still waiting for the end of a hand.
    table.send("newGameCountdown", 9);
    table.startHand();
    table.finish({});
    EXPECT_THAT(server.requests("awayMessage"), IsEmpty());
}

TEST_F(NiuniuTable, ASitOutOnItsWayShowsAsPendingAndIsNotSentAgainBeforeTheAnswer) {
    table.seatPlayer(2, 150);
    tap("optionButton");
    tap("sitoutNextGameButton");
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("awayMessage", table.id)));
    const auto& toggle = find<VxButton>("sitoutNextGameButton");
    EXPECT_EQ(toggle.currentFrame(), 1);
    EXPECT_FALSE(canTap("sitoutNextGameButton"));
    // Flips the option directly, past the button that no longer takes taps, to show that the
    // option itself refuses a second request while the first is unanswered.
    table.screen().options.flip(TableOptions::Toggle::SitOutNextGame);
    table.finish({});
    EXPECT_THAT(server.requests(), IsEmpty());

    table.send("playerSitout", PLAYER);
    // The server's answer ends the pending state: the tick goes from frame 1 back to 0 and the
    // button can be tapped again.
    EXPECT_EQ(toggle.currentFrame(), 0);
    EXPECT_TRUE(canTap("sitoutNextGameButton"));
}

TEST_F(NiuniuTable, ASitOutThatTheServerLetsPassTakesATapAgain) {
    // Two signs that the sit-out did not take hold: the player is dealt into another hand, or the
    // server reports an error. Either must clear the pending tick so that a new tap sends a new
    // request.
    const std::map<std::string, std::function<void()>> failures{
        {"dealt into the next hand",
         [this] {
             table.startHand();
             table.finish({});
         }},
        {"refused", [this] { table.send("errorMessage", "illegalOperation"); }},
    };
    for (const auto& [failure, fail] : failures) {
        table.seatPlayer(2, 150);
        tap("optionButton");
        tap("sitoutNextGameButton");
        EXPECT_THAT(server.takeRequests(), ElementsAre(request("awayMessage", table.id)));

        fail();
        EXPECT_EQ(find<VxButton>("sitoutNextGameButton").currentFrame(), 0) << failure;
        tap("sitoutNextGameButton");
        EXPECT_THAT(server.takeRequests(), ElementsAre(request("awayMessage", table.id))) << failure;
        // Closes the options so that the next pass can open them again.
        tap("closeButton");
    }
}

TEST_F(NiuniuTable, TheAutomaticRebuyHoldsOnlyAtTheTableWhereItWasTicked) {
    table.seatPlayer(2, 20);
    flipOption("autoBuyInButton");
    tap("quitBtn");
    tap("okButton");
    table.send("playerQuit", QJsonObject{{"userId", PLAYER}});

    NiuniuScript next(*this, "NIUNIU_normalTable_161_1");
    next.seatPlayer(2, 20);
    tap("optionButton");
    EXPECT_EQ(find<VxButton>("autoBuyInButton").currentFrame(), 0);
    tap("closeButton");
    next.send("playerSitout", PLAYER);
    // Right after the sit-out an automatic rebuy would already have asked for the range. Here the
    // request comes only after the 5 s of the ordinary offer, so the tick did not carry over.
    EXPECT_THAT(server.requests(), IsEmpty());
    advance(5.1s);
    EXPECT_THAT(server.requests(), ElementsAre(request("requestBuyinRange", next.id)));
}

TEST_F(NiuniuTable, AFreeSeatOpensTheBuyInUnlessTheBalanceIsTooLow) {
    table.watch();
    tap("sit4");
    EXPECT_FALSE(isShown("sitDownButtons/spinner"));
    // Left as it opens, the form offers the lowest amount of the range, so 300 is what goes out,
    // with the seat number of the button.
    server.send("buyinRange", buyinRange(table.id, 300, 3000));
    tap("joinInCashButton");
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("requestBuyinRange", table.id),
                                                   request("joinRegularTable", table.id, "300", 4, "REAL_CASH")));

    updatePlayer({{"cash", 10}, {"bonusWallet", 0}});
    tap("sit4");
    EXPECT_THAT(dialogs(), ElementsAre(text("notenoughbuyincurrency")));
    EXPECT_FALSE(isShown("sitDownButtons/spinner"));
    EXPECT_THAT(server.requests(), IsEmpty());
    // The server has already ended the observation, so the dialog goes away and there is nothing
    // left to quit.
    server.send("playerQuitObserve", QJsonObject{{"tableActorId", table.id}});
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_THAT(server.requests("quitObserveTable"), IsEmpty());
}

TEST_F(NiuniuTable, AGuestAtACashTableIsSentToLogInWithoutAWordToTheTable) {
    table.watch();
    // The guest has no money either, but the login question must come before the one about the
    // balance.
    updatePlayer({{"trialUser", true}, {"cash", 0}, {"bonusWallet", 0}});
    tap("sit4");
    EXPECT_THAT(dialogs(), ElementsAre(text("pleaselogin")));
    tap("okButton");
    advance(1s);
    EXPECT_TRUE(isShown("loginButton"));
    EXPECT_FALSE(table.isOpen());
    EXPECT_THAT(server.requests("quitObserveTable"), IsEmpty());
}

TEST_F(NiuniuTable, APlayerWhoRunsOutIsOfferedARebuyAndReturnsWhenItIsConfirmed) {
    table.seatPlayer(2, 149.99);
    table.send("playerSitout", PLAYER);
    // 4.9 s are still too early, and 0.2 s more pass the 5 s mark.
    advance(4.9s);
    EXPECT_THAT(server.requests(), IsEmpty());
    advance(0.2s);
    server.send("buyinRange", buyinRange(table.id, 100, 3000));
    tap("joinInCashButton");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(requestNamed("requestBuyinRange"), request("regularTableRebuyin", table.id, "100")));

    // Another player's rebuy must not bring this one back; only the confirmation with the player's
    // own id sends backMessage.
    table.send("playerRebuy", QJsonArray{DEWI, 100});
    EXPECT_THAT(server.requests(), IsEmpty());
    table.send("playerRebuy", QJsonArray{PLAYER, 100});
    EXPECT_THAT(server.requests(), ElementsAre(request("backMessage", table.id)));
}

TEST_F(NiuniuTable, TheAutomaticRebuyRepeatsTheLastAmountWithinTheRangeAndOnlyOnce) {
    table.seatPlayer();
    flipOption("autoBuyInButton");
    // The last amount is held within 150 and 3000: 0 rises to 150, 400 stays as it is and 9000
    // drops to 3000.
    for (const auto& [last, expected] : std::map<double, QString>{{0, "150"}, {400, "400"}, {9000, "3000"}}) {
        table.screen().gameData().lastBuyInAmount = last;
        table.send("playerChips", byUser({{PLAYER, 0}}));
        server.send("buyinRange", buyinRange(table.id, 150, 3000));
        // The second sit-out and range repeat the first before the rebuy is confirmed, and must
        // not add a second request or rebuy.
        for (int twice = 0; twice < 2; ++twice) {
            table.send("playerSitout", PLAYER);
            server.send("buyinRange", buyinRange(table.id, 150, 3000));
        }
        table.send("playerRebuy", QJsonArray{PLAYER, expected.toDouble()});
        EXPECT_THAT(server.takeRequests(),
                    ElementsAre(request("requestBuyinRange", table.id),
                                request("regularTableRebuyin", table.id, expected), request("backMessage", table.id)));
    }

    // The player leaves between the question and its answer, so the range that still arrives must
    // not buy in any more.
    table.send("playerChips", byUser({{PLAYER, 0}}));
    table.send("playerSitout", PLAYER);
    tap("quitBtn");
    tap("okButton");
    server.send("buyinRange", buyinRange(table.id, 150, 3000));
    EXPECT_THAT(server.requests(), ElementsAre(requestNamed("requestBuyinRange"), requestNamed("quitTableConfig")));
}

TEST_F(NiuniuTable, OnlyThisTablesRangeErrorAsksForTheRangeAgain) {
    table.watch();
    // The first error names no table and the second names another one, so neither may lead to a
    // request from this screen.
    server.send("errorMessage", "buyInRangeError");
    server.send("errorMessage", "buyInRangeError", "NIUNIU_normalTable_161_1");
    EXPECT_THAT(server.requests("requestBuyinRange"), IsEmpty());
    table.send("errorMessage", "buyInRangeError");
    EXPECT_THAT(server.requests("requestBuyinRange"), SizeIs(1));
}

} // namespace
} // namespace vx
