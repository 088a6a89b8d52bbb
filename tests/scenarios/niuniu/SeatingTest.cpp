/*
 * Plays a table by sending server messages and tapping, then reads seats, labels, log lines and
 * outgoing requests back from the stage. A test first watches or takes a seat, and a hand then
 * runs through start, dealer, bets, deal and finish. The map table.seating is what a snapshot is
 * made from, so tests change it before they send one. Messages name seats as the server counts
 * them, while stage names such as seat1 count places, which turn with the player.
 */
#include "scenarios/niuniu/NiuniuTable.h"

namespace vx {
namespace {

using namespace testing;
using namespace samples;
using Script = NiuniuScript;

/// The numbers of the shown parts with this prefix, as "013".
QString shown(const QString& prefix) {
    // The digits come in the order of LOCAL_SEATS, and an empty string means that no such part is
    // shown.
    QString numbers;
    for (const int place : LOCAL_SEATS) {
        if (StageDriver::isShown(prefix + QString::number(place)))
            numbers += QString::number(place);
    }
    return numbers;
}

TEST_F(NiuniuTable, TheTableTurnsWhenThePlayerSitsAndTurnsBackWhenHeStands) {
    table.settings["seatsPerTable"] = 4;
    table.watch();
    EXPECT_EQ(shown("seat"), "03");
    // Chai and Dewi hold 0 and 3, and the limit of four seats keeps 4 and 5 from being offered.
    EXPECT_EQ(shown("sit"), "12");

    table.send("playerJoinTable", QJsonArray{seatedPlayer(PLAYER), 2});
    // Places go round in six even at a table of four: seen from seat 2, Dewi on seat 3 is at 3 - 2
    // = 1 and Chai on seat 0 at 0 - 2 + 6 = 4.
    EXPECT_EQ(shown("seat"), "014");
    EXPECT_EQ(shown("sit"), "");
    tap("seat4");
    EXPECT_EQ(textOf("toolTip4"), "Chai");
    // A tap on the player's own seat closes Chai's tooltip and opens none.
    tap("seat0");
    EXPECT_EQ(shown("toolTip"), "");

    table.send("playerQuit", QJsonObject{{"userId", DEWI}});
    // Dewi's seat is free now, but a player who sits is offered no other.
    EXPECT_EQ(shown("sit"), "");
    // Standing up also arrives as a join message, told apart by the state "quit". The places then
    // equal the seat numbers again, so Chai is back at 0.
    table.send("playerJoinTable", QJsonArray{seatedPlayer(PLAYER, {{"state", "quit"}}), 2});
    EXPECT_EQ(shown("seat"), "0");
    EXPECT_EQ(shown("sit"), "123");
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(NiuniuTable, ASeatThatNoTableHasOrThatIsThePlayersIsNotGivenAway) {
    table.watch();
    for (const int userId : {PLAYER, 7}) {
        // Seats run from 0 to 5, so -1 and 6 lie just outside either end. The player and a
        // stranger are both tried.
        for (const int seat : {-1, 6, 1000})
            table.send("playerJoinTable", QJsonArray{seatedPlayer(userId), seat});
    }
    EXPECT_EQ(shown("seat"), "03");
    EXPECT_EQ(table.screen().gameData().gameMode, GameScreenData::MODE_OBSERVE);

    table.seatPlayer();
    // Seat 2 is the player's, so the stranger must neither replace him nor leave a line in the
    // log.
    table.send("playerJoinTable", QJsonArray{seatedPlayer(7), 2});
    // The list starts with the player and goes round by seat: 2, 3, then 0.
    EXPECT_THAT(table.screen().seats->getListAllSeatedUsersId(), ElementsAre(PLAYER, DEWI, CHAI));
    EXPECT_THAT(table.logLines(), IsEmpty());
}

TEST_F(NiuniuTable, TheRosterIsLoggedWithNicknamesAsPlainText) {
    table.seatPlayer();
    // Seat 5 shows at place 5 - 2 = 3. The markup in the nickname has to reach the log unchanged.
    table.send("playerJoinTable", QJsonArray{seatedPlayer(7, {{"nickName", "<b>x</font>&"}}), 5});
    table.send("playerSitout", 7);
    EXPECT_EQ(textOf("seat3/finalStateDisplay"), upper("sitout"));
    // The two messages order their values differently: a rebuy names the user first, returned
    // money the amount. Both add to the balance, 1,000 + 0.1 + 0.2, which the label rounds to two
    // decimals.
    table.send("playerRebuy", QJsonArray{7, 0.1});
    table.send("returnMoney", QJsonArray{0.2, 7});
    table.send("playerBack", 7);

    EXPECT_EQ(textOf("seat3/balanceLabel"), "¥\u00A01,000.30");
    EXPECT_THAT(table.logLines(),
                ElementsAre("<b>x</font>& joined the table", "<b>x</font>& is sitting out", "<b>x</font>& is back"));
}

TEST_F(NiuniuTable, ASeatSaysSitOutOnlyOnceTheHandItPlayedIsOffTheTable) {
    table.seatPlayer();
    table.send("gameStart", QJsonArray{20481957, table.settings});
    // The wish is made during a hand, so it is held back until finish() and only then goes out as
    // awayMessage.
    flipOption("sitoutNextGameButton");
    table.send("playerChips", byUser({{PLAYER, 1000}, {CHAI, 1000}, {DEWI, 1000}}));
    table.send("snatchDealerNotice", 7);
    table.nameDealer(CHAI, {CHAI});
    advance(2.2s);
    table.askForBets();
    table.deal();
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    table.finish({{PLAYER, Script::NO_NIU, -30}, {CHAI, Script::NIU_8, 70}, {DEWI, Script::NIU_3, -40}});
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("awayMessage", table.id)));
    // The server confirms both absences while the cards still lie on the table, so neither seat
    // may show them yet.
    table.send("playerSitout", PLAYER);
    table.send("playerSitout", DEWI);
    EXPECT_FALSE(isShown("seat0/finalStateDisplay"));
    EXPECT_FALSE(isShown("seat1/finalStateDisplay"));
    advance(10s);
    EXPECT_EQ(textOf("seat0/finalStateDisplay"), upper("lose"));
    EXPECT_EQ(textOf("seat1/finalStateDisplay"), upper("lose"));

    // By now 16 seconds have passed since the result, and "lose" has made way for the state that
    // was waiting behind it.
    advance(6s);
    EXPECT_EQ(textOf("seat0/finalStateDisplay"), upper("sitout"));
    EXPECT_EQ(textOf("seat1/finalStateDisplay"), upper("sitout"));
    EXPECT_TRUE(isShown("imBackButton"));
}

TEST_F(NiuniuTable, ASnapshotThatCallsAPlayerOfTheRunningHandAwaySitsHimOutWhenTheHandIsOver) {
    table.seatPlayer();
    table.playUntilChoosing(CHAI);
    // Away and in the game at once: Dewi still belongs to this hand, so her five cards stay and
    // the absence waits.
    table.seating[3] = seatedPlayer(DEWI, {{"away", true}, {"state", "ingame"}});
    table.send("tableUpdate", table.snapshot({{"state", "choose_card"}}));
    EXPECT_FALSE(isShown("seat1/finalStateDisplay"));
    EXPECT_EQ(countOf("otherTileHolder1/card"), 5);

    table.finish({{PLAYER, Script::NIU_8, 40}, {CHAI, Script::NIU_3, 0}, {DEWI, Script::NO_NIU, -40}});
    advance(10s);
    EXPECT_EQ(textOf("seat1/finalStateDisplay"), upper("lose"));
    table.send("newGameCountdown", 6);
    advance(4.1s);
    EXPECT_EQ(textOf("seat1/finalStateDisplay"), upper("sitout"));
}

TEST_F(NiuniuTable, APlayerMarkedAwayInTheMiddleOfTheHandKeepsHisBetAndHisCards) {
    table.seatPlayer();
    table.startHand();
    // The absence comes after the start but before dealer, bets and cards. Each of these later
    // steps must still count Dewi in.
    table.send("playerSitout", DEWI);
    table.nameDealer(CHAI, {CHAI});
    advance(2.2s);
    table.askForBets();
    table.deal();
    EXPECT_EQ(textOf("chipStack1"), "¥\u00A040.00");
    EXPECT_EQ(countOf("otherTileHolder1/card"), 5);
}

TEST_F(NiuniuTable, ASnapshotShowsAnswersAndBetsEvenOnAFreshScreen) {
    // The player has no seat here, so he watches and the flags stand at the unturned places 0 and
    // 3.
    table.seating = {{0, seatedPlayer(CHAI, {{"snatchDealer", true}})},
                     {3, seatedPlayer(DEWI, {{"snatchDealer", false}})}};
    table.watch();
    table.send("tableUpdate", table.snapshot({{"state", "snatch_dealer"}}));
    advance(0.5s);
    EXPECT_EQ(textOf("dealerFlag0"), text("dealer"));
    EXPECT_EQ(textOf("dealerFlag3"), text("reject"));
    EXPECT_EQ(textOf("noticeCountDownLabel"), "7");

    // With the screen closed, the reconnect message has to build the table from nothing but its
    // snapshot and the player's hand.
    table.screen().Close();
    table.seating[3]["betTimes"] = 4;
    table.seating[2] = seatedPlayer(PLAYER, {{"betTimes", 2}, {"state", "ingame"}});
    const QJsonObject choosing = table.snapshot({{"state", "choose_card"}, {"dealerUserId", CHAI}});
    table.send("tableReconnectMessage", QJsonArray{choosing, hand(NiuniuScript::DEALT)});
    // One bet unit is 10 here: the player's 2 make 20.00 and Dewi's 4 make 40.00.
    EXPECT_EQ(textOf("chipStack0"), "¥\u00A020.00");
    EXPECT_EQ(textOf("chipStack1"), "¥\u00A040.00");
    EXPECT_TRUE(isShown("seat4/dealerHat"));
    EXPECT_TRUE(isShown("dealerCardsHighlight"));

    server.clearRequests();
    // The hint picks the cards, so the go button has a choice to send, and it sends it once.
    tap("buttonHint");
    tap("buttonGo");
    EXPECT_THAT(server.requests(), ElementsAre(requestNamed("chooseCardIn")));
}

TEST_F(NiuniuTable, ASnapshotLeavesThePlayerHisCardsHisOpenQuestionHisWishAndTheSettings) {
    table.seatPlayer();
    for (auto& [seat, player] : table.seating)
        player["state"] = "ingame";
    table.startHand();
    flipOption("sitoutNextGameButton");
    table.askForBets({1, 2});
    // Qt drops a key that is set to Undefined, so this snapshot brings no tableInfo and the
    // settings must stay as they were. The open question keeps its two amounts.
    table.send("tableUpdate", with(table.snapshot({{"state", "multi_bet"}}), {{"tableInfo", QJsonValue::Undefined}}));
    EXPECT_THAT(textsIn("panelSelectMultiplier"), ElementsAre("¥\u00A010.00", "¥\u00A020.00"));

    table.deal();
    // Chai moves from seat 0 to seat 5, which is place 3, and Dewi leaves. The player's cards must
    // outlast both changes.
    table.seating[5] = table.seating.extract(0).mapped();
    table.seating.erase(3);
    table.send("tableUpdate", table.snapshot({{"state", "choose_card"}}));
    EXPECT_THAT(ownCards(), SizeIs(5));
    EXPECT_EQ(shown("seat"), "03");

    EXPECT_THAT(server.requests(), IsEmpty());
    // The wish to sit out has lived through both snapshots, and the end of the hand releases it.
    table.finish({});
    EXPECT_THAT(server.requests(), ElementsAre(request("awayMessage", table.id)));
}

TEST_F(NiuniuTable, ASnapshotWithoutThePlayerTakesHisSeatAndHisButtons) {
    table.seatPlayer();
    table.playUntilChoosing(CHAI);
    // Without an entry for seat 2 the player is a mere watcher: the places turn back to 0 and 3,
    // and his cards and button go.
    table.seating.erase(2);
    table.send("tableUpdate", table.snapshot({{"state", "choose_card"}}));
    EXPECT_EQ(shown("seat"), "03");
    EXPECT_THAT(ownCards(), IsEmpty());
    EXPECT_FALSE(isShown("buttonGo"));
}

TEST_F(NiuniuTable, EachOpenTableHearsOnlyItsOwnMessages) {
    table.seatPlayer();
    NiuniuScript other(*this, "NIUNIU_normalTable_161_1");
    other.seatPlayer(5);
    // The second table is in front, so the first one's question stays hidden although its turn has
    // moved on to the dealer.
    table.startHand();
    EXPECT_FALSE(isShown("panelDealOrReject"));
    EXPECT_EQ(shown("seat"), "014");
    EXPECT_EQ(table.screen().status.turn(), Turn::Dealer);

    advance(2s);
    // Leaving the second table uncovers the first. Its countdown ran on for the two seconds it was
    // hidden, and the answer carries its own id.
    other.send("playerQuit", QJsonObject{{"userId", PLAYER}});
    EXPECT_EQ(textOf("noticeCountDownLabel"), "3");
    server.clearRequests();
    tap("buttonDealerAccept");
    EXPECT_THAT(server.requests(), ElementsAre(request("snatchDealerIn", table.id, "dealer")));
}

// The language goes through the constructor because the fixture logs in there, and it has to be
// set before that.
class OfflineSeat : public NiuniuTable, public WithParamInterface<const char*> {
protected:
    OfflineSeat() : NiuniuTable(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(InEveryLanguage, OfflineSeat, Values("en", "id", "km", "ko", "th", "vi", "zh", "ja"));

TEST_P(OfflineSeat, CountsDownInWordsThatFitAtTheirFullSize) {
    table.seatPlayer();
    table.send("playerConnectStatus", QJsonObject{{"playerId", DEWI}, {"disconnectExtraTime", 60}});
    const TextField& state = *find<UILabel>("seat1/finalStateDisplay").textField();
    EXPECT_THAT(state.plainText(), hasText(text("disconnected").toUpper()));
    // The text may shrink by a tenth at most to fit: a format size of 20 must still be drawn at 18
    // or more.
    EXPECT_GE(state.renderedFontSize(), 0.9 * state.format().size);
}

} // namespace
} // namespace vx
