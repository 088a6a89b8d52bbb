
/*
 * Plays scripted hands against the table screen and checks what the player sees and what goes back
 * to the server. The script object sends the server's messages for its own table, advance moves
 * time forward, and taps go through named views. takeRequests hands over what was sent since it
 * was last called, so its exact lists also prove that nothing else went out. The order inside a
 * test matters: a hand must reach the dealer, the bets and the deal before cards can be chosen,
 * and labels are read only after the time their animation needs. The parameterised tests at the
 * end repeat a short hand in several languages to compare log lines.
 */
#include "scenarios/niuniu/NiuniuTable.h"
#include "screens/niuniu/SparkClips.h"
#include "screens/table/Landing.h"

#include <random>

namespace vx {
namespace {

using namespace testing;
using namespace samples;
using Script = NiuniuScript;

// The amounts tie the steps together: a stake of 30 takes the balance from 1,000 to 970, and a win
// of 57 ends at 1,057, so the stake comes back along with the win.
TEST_F(NiuniuTable, AWholeHandSendsExactlyThePlayersThreeAnswers) {
    table.seatPlayer();
    table.startHand();
    EXPECT_EQ(textOf("actionNotice"), text("snatchdealerinprogress"));
    EXPECT_EQ(textOf("noticeCountDownLabel"), "5");
    EXPECT_THAT(textsIn("panelDealOrReject"), UnorderedElementsAre(text("dealer"), text("reject")));
    tap("buttonDealerReject");
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("snatchDealerIn", table.id, "reject")));
    EXPECT_FALSE(isShown("panelDealOrReject"));

    table.nameDealer(CHAI, {CHAI, DEWI});
    // The hat must still be hidden after 1.8 s and be there after 2.3 s, which brackets the end of
    // the dealer draw instead of pinning it to one frame.
    advance(1.8s);
    EXPECT_FALSE(isShown("dealerHat"));
    advance(0.5s);
    EXPECT_TRUE(isShown("seat4/dealerHat"));
    EXPECT_FALSE(isShown("darkLayer"));

    table.askForBets({2, 3});
    advance(1s);
    EXPECT_THAT(textsIn("panelSelectMultiplier"), ElementsAre("¥\u00A020.00", "¥\u00A030.00"));
    // Buttons are named by position, not by multiplier: x2 is the second one, and with {2, 3} on
    // offer it sends 3.
    tap("x2");
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("multiBetIn", table.id, 3)));
    EXPECT_EQ(textOf("chipStack0"), "¥\u00A030.00");

    table.deal();
    EXPECT_EQ(textOf("seat0/balanceLabel"), "¥\u00A0970.00");
    EXPECT_THAT(ownCards(), ElementsAre(108, 203, 307, 312, 413));
    advance(1s);
    EXPECT_EQ(textOf("buttonHint"), text("hint"));
    // Positions count from 0, so these taps pick 413, 307 and 203. The last two digits give the
    // rank and 13 counts as 10: 10 + 7 + 3 = 20, a multiple of ten. The two left over, 108 and
    // 312, make 8 + 10 = 18, hence niu 8. The request lists the three in the order of the taps.
    for (const int card : {4, 2, 1})
        tapCard(card);
    EXPECT_THAT(textsIn("panelCountCards"), ElementsAre("10", "7", "3", "20"));
    EXPECT_EQ(textOf("niuAmountLabel0"), upper("niu8"));
    tap("buttonGo");
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("chooseCardIn", table.id, "413,307,203", "108,312")));
    EXPECT_FALSE(isShown("buttonGo"));

    table.finish({{PLAYER, Script::NIU_8, 57}, {CHAI, Script::NIU_3, -20}, {DEWI, Script::NO_NIU, -40}});
    advance(10s);
    EXPECT_EQ(textOf("winOrLoseLabel0"), "¥\u00A0+57.00");
    EXPECT_EQ(textOf("winOrLoseLabel1"), "¥\u00A0-40.00");
    EXPECT_EQ(textOf("seat0/balanceLabel"), "¥\u00A01,057.00");
    EXPECT_THAT(textOf("lastHandLabel"), hasText("**81957"));

    table.send("newGameCountdown", 6);
    // Of the 6 seconds 3.1 are gone; 2.9 remain and the label reads 2.
    advance(3.1s);
    EXPECT_EQ(textOf("noticeCountDownLabel"), "2");
    for (const char* gone : {"winOrLoseLabel0", "niuAmountLabel1", "dealerHat", "dealerCardsHighlight"})
        EXPECT_FALSE(isShown(gone)) << gone;
    EXPECT_THAT(ownCards(), IsEmpty());
    EXPECT_THAT(server.requests(), IsEmpty());

    // A press on this label must not change its scale, so the resting value is taken first and
    // compared while the press is on.
    const double restingScale = find("lastHandLabel").scaleX();
    press("lastHandLabel");
    EXPECT_EQ(find("lastHandLabel").scaleX(), restingScale);
}

// The bet buttons and the cards share a part of the screen, so a late tap on a bet could land on a
// card.
TEST_F(NiuniuTable, ATapMeantForABetDoesNotChooseTheCardDealtInItsPlace) {
    table.seatPlayer();
    table.startHand();
    table.nameDealer(CHAI, {CHAI});
    advance(2.2s);
    table.askForBets();
    advance(1s);
    const QPointF aimed = middleOf("x3");
    table.deal();
    tapAt(aimed);
    const NNTileBar& cards = *table.screen().seats->controls.playerTileHolder;
    EXPECT_THAT(cards.leftHandCardIds(), IsEmpty());

    // The fifth card starts four staggers after the first, so all have landed after one fall plus
    // four staggers; the extra frame lets the last step be drawn. The same point now picks a card,
    // which proves that the earlier tap was ignored and did not simply miss.
    advance(Landing::FALL + 4 * Landing::STAGGER + Clock::FRAME);
    tapAt(aimed);
    EXPECT_THAT(cards.leftHandCardIds(), SizeIs(1));
}

TEST_F(NiuniuTable, TheSparksOfANiuRestOnTheirLastFrameUntilTheNextHand) {
    table.seatPlayer();
    table.playUntilChoosing(CHAI);
    table.finish({{PLAYER, Script::NIU_8, 20}, {CHAI, Script::NIUNIU, 20}, {DEWI, Script::NO_NIU, -40}});
    advance(10s);
    // The size is asserted because clips[0] would be out of bounds on an empty list. ASSERT leaves
    // only the lambda, so the test goes on to the next kind of clip. Frames count from 0, which
    // makes numFrames() - 1 the last.
    const auto expectOneAtItsEnd = [](const auto& clips) {
        ASSERT_THAT(clips, SizeIs(1));
        EXPECT_EQ(clips[0]->currentFrame(), clips[0]->numFrames() - 1);
    };
    expectOneAtItsEnd(viewsOf<UIBullSparkClip>());
    expectOneAtItsEnd(viewsOf<UIBull2SparkFrontClip>());
    EXPECT_THAT(viewsOf<UIBull2SparkBackClip>(), IsEmpty());

    // The next gameStart, not a timer, removes the clips: they were still there after ten seconds.
    table.send("gameStart", QJsonArray{2, table.settings});
    EXPECT_THAT(viewsOf<UIBullSparkClip>(), IsEmpty());
    EXPECT_THAT(viewsOf<UIBull2SparkFrontClip>(), IsEmpty());
}

TEST_F(NiuniuTable, CardsThatMakeNoNiuAreLeftToTheServer) {
    table.seatPlayer();
    // No cards at all, two cards, and three with a wrong sum. Cards 3 and 4 make 10 + 10 = 20 but
    // are only two; cards 0, 1 and 2 make 8 + 3 + 7 = 18, no multiple of ten. In each case the
    // button asks the server for a suggestion instead of sending a choice.
    for (const std::vector<int>& choice : std::vector<std::vector<int>>{{}, {3, 4}, {0, 1, 2}}) {
        table.playUntilChoosing(CHAI);
        for (const int card : choice)
            tapCard(card);
        tap("buttonGo");
        EXPECT_THAT(server.takeRequests(), ElementsAre(request("suggestCardIn", table.id)));
    }
    // The answer puts the three that make 20 first (413, 307, 203) and the remaining pair, worth
    // 18, behind them.
    table.send("suggestCardOut", hand(Script::NIU_8));
    EXPECT_THAT(ownCards(), ElementsAre(413, 307, 203, 312, 108));
    EXPECT_EQ(textOf("niuAmountLabel0"), upper("niu8"));
}

TEST_F(NiuniuTable, HandsTurnOverFromTheLowestToTheDealersAndAreLoggedTheOtherWayRound) {
    // User 3 gets a seat, while user 4 appears in the results without one. The log must still name
    // user 4, but no label can turn up for that result.
    table.seating[4] = seatedPlayer(3);
    table.seatPlayer();
    table.playUntilChoosing(CHAI);
    table.finish({{DEWI, Script::NIUNIU, 120},
                  {CHAI, Script::NIU_3, -100},
                  {PLAYER, Script::NO_NIU, 0},
                  {3, Script::NIU_8, 5},
                  {4, Script::NO_NIU, -25}});

    std::vector<int> order;
    // The predicate runs again at each step and notes a place the first time its label shows; the
    // count keeps a label that stays visible from being added twice. It stops at the player's own
    // animation, where a result of 0 is treated as a loss.
    advanceUntil([&] {
        for (const int place : LOCAL_SEATS) {
            if (isShown("niuAmountLabel" + QString::number(place)) && std::ranges::count(order, place) == 0)
                order.push_back(place);
        }
        return !viewsOf<UIYouLoseAnimation>().empty();
    });
    // Place 0 has no niu, place 2 niu 8 and place 1 niuniu; the dealer at place 4 comes last
    // although niu 3 is lower than two of those. The amounts are not up yet at this moment.
    EXPECT_THAT(order, ElementsAre(0, 2, 1, 4));
    EXPECT_FALSE(isShown("winOrLoseLabel0"));

    advance(5s);
    EXPECT_THAT(table.logLines().last(6),
                ElementsAre(text("endgame"), "Chai loses ¥\u00A0100.00", "Dewi wins ¥\u00A0120.00",
                            "Eun-ji wins ¥\u00A05.00", "You (Ann) lose ¥\u00A00.00", "Fumio loses ¥\u00A025.00"));
}

TEST_F(NiuniuTable, TheShowdownSurvivesAPlayerWhoLeavesButNotTheNextHand) {
    table.seatPlayer();
    const std::vector<Script::Result> results{
        {PLAYER, Script::NIUNIU, 90}, {CHAI, Script::NIU_3, -50}, {DEWI, Script::NO_NIU, -40}};
    table.playUntilChoosing(CHAI);
    table.finish(results);
    // The player leaves between the result and its showing, so the showdown has to go on from the
    // results it was given, without that seat.
    table.send("playerQuit", QJsonObject{{"userId", DEWI}});
    advanceUntil([] { return !viewsOf<UIYouWinNiuniuAnimation>().empty(); });

    table.send("gameStart", QJsonArray{2, table.settings});
    advance(10s);
    EXPECT_THAT(viewsOf<ResultAnimation>(), IsEmpty());
    EXPECT_FALSE(isShown("winOrLoseLabel0"));
    // The win and loss lines are written late in the showdown. A new hand that cuts it short
    // leaves the end-of-game line as the last one.
    EXPECT_EQ(table.logLines().last(), text("endgame"));
}

TEST_F(NiuniuTable, OnlyThoseWhoMayAnswerAreAsked) {
    // Runs twice: for an observer, and for a player who sat down while the hand was already under
    // way and so has no part in it.
    const auto expectNoQuestions = [this] {
        table.send("snatchDealerNotice", 7);
        EXPECT_FALSE(isShown("panelDealOrReject"));
        table.askForBets();
        EXPECT_FALSE(isShown("panelSelectMultiplier"));
        table.send("chooseCardNotice", 12);
        EXPECT_FALSE(isShown("buttonGo"));
        EXPECT_FALSE(table.screen().status.turn());
    };
    table.watch();
    table.startHand();
    expectNoQuestions();
    table.seatPlayer();
    expectNoQuestions();

    table.startHand();
    // The dealer takes the bets of the others and is not asked for one.
    table.nameDealer(PLAYER, {PLAYER}, 0);
    table.askForBets();
    EXPECT_FALSE(isShown("panelSelectMultiplier"));

    table.startHand();
    // With 0 as the only multiplier the player is told why and still has to answer. The 0 is sent,
    // but no chips appear.
    table.askForBets({0});
    EXPECT_EQ(textOf("actionNotice"), text("notallowedtobetnomoney"));
    advance(1s);
    tap("x1");
    EXPECT_THAT(server.requests(), ElementsAre(request("multiBetIn", table.id, 0)));
    EXPECT_FALSE(isShown("chipStack0"));
}

TEST_F(NiuniuTable, ASilentHandWarnsOfASlowConnectionUntilItIsStopped) {
    table.seatPlayer();
    table.playUntilChoosing(CHAI);
    // The choose-cards notice stands at 14 s of silence and gives way to the warning at 15 s.
    advance(14s);
    EXPECT_EQ(textOf("actionNotice"), text("choosecards"));
    advance(1s);
    EXPECT_EQ(textOf("actionNotice"), text("internetisslow"));

    server.send("gameStop", table.id);
    // Well past the 15 s limit, so a warning timer that outlived the stop would show its notice
    // again.
    advance(40s);
    for (const char* gone : {"actionNotice", "buttonGo", "buttonHint", "chipStack1", "dealerHat"})
        EXPECT_FALSE(isShown(gone)) << gone;
}

TEST_F(NiuniuTable, AHandThatArrivesInAnyOrderOrTwiceDoesNoHarmAndSendsNothing) {
    const QJsonArray oddCards = hand({{0, 999, -5}, {114}, {}});
    // Each message has a code the screen knows, but many carry an unseated user (77), a wrong
    // type, a negative or huge number, or cards outside the deck. Valid ones are mixed in so that
    // a bad one can meet any state of the hand.
    std::vector<std::pair<QString, QJsonValue>> messages{
        {"gameStart", QJsonArray{1}},
        {"playerChips", byUser({{PLAYER, 5}, {CHAI, -1}, {77, 1e300}})},
        {"snatchDealerNotice", -3},
        {"playerSnatchDealer", QJsonObject{{"userId", 77}, {"snatch", true}}},
        {"dealerNotice", QJsonArray{77, QJsonArray{77, CHAI, CHAI}, 1e12}},
        {"dealerNotice", QJsonArray{PLAYER, QJsonArray{PLAYER, DEWI}, "soon"}},
        {"multiBetList", QJsonArray{1, 2, 3, 4, 5, 6, -7}},
        {"betNotice", "later"},
        {"playerMultiBet", QJsonObject{{"userId", DEWI}, {"betTimes", 2e9}}},
        {"betBroadCast", QJsonObject{{"1", "many"}, {"77", 2}, {"x", 1}}},
        {"initHand", oddCards},
        {"chooseCardNotice", QJsonObject()},
        {"suggestCardOut", QJsonArray()},
        {"tableWinner", QJsonObject{{"playerId", DEWI}, {"winTiles", oddCards}}},
        {"gameFinish",
         QJsonArray{QJsonObject{{"userId", PLAYER}, {"handCards", oddCards}}, QJsonObject{{"userId", 77}}, 3}},
        {"newGameCountdown", 1},
        {"playerQuit", QJsonObject{{"userId", DEWI}}},
        {"playerJoinTable", QJsonArray{seatedPlayer(DEWI), 3}},
        {"playerRebuy", QJsonArray{PLAYER, 1}},
        {"playerSitout", 77},
        {"playerConnectStatus", QJsonObject{{"playerId", CHAI}, {"disconnectExtraTime", 3}}},
    };
    table.seatPlayer();
    // A constant seed repeats the same orders on each run with the same standard library. Every
    // round shuffles the result of the round before, and about a third of the messages go out
    // twice in a row.
    std::mt19937 random(8);
    for (int round = 0; round < 6; ++round) {
        std::ranges::shuffle(messages, random);
        for (const auto& [code, content] : messages) {
            table.send(code, content);
            if (random() % 3 == 0)
                table.send(code, content);
        }
        advance(2s);
    }
    EXPECT_THAT(server.requests(), IsEmpty());

    // A regular hand must still play through after the disorder; only the request's name is
    // checked, not its cards.
    table.playUntilChoosing(CHAI);
    tap("buttonHint");
    tap("buttonGo");
    EXPECT_THAT(server.takeRequests(), ElementsAre(requestNamed("chooseCardIn")));

    // Closed without a word to the server, the screen must ignore the same messages, and the 20 s
    // give any timer left over a chance to send something.
    table.screen().Close({.doNotSendServerAnything = true});
    for (const auto& [code, content] : messages)
        table.send(code, content);
    advance(20s);
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_FALSE(table.isOpen());
}

// The exact log lines expected in one language, with the no-break space between the currency sign
// and the amount.
struct LogWords {
    const char* language;
    const char* joined;
    const char* ownWin;
    const char* loss;
    const char* win;
    const char* ownLoss;
};

class HandLogWords : public NiuniuTable, public WithParamInterface<LogWords> {
protected:
    // GetParam can already be used in the constructor, so the language is handed to the fixture
    // before the test body runs.
    HandLogWords() : NiuniuTable(GetParam().language) {}
};

// The last argument names each case by its language code. GoogleTest accepts only letters, digits
// and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(
    InEveryLanguage, HandLogWords,
    Values(LogWords{"en", "Eun-ji joined the table", "You (Ann) win ¥\u00A060.00!", "Chai loses ¥\u00A0100.00",
                    "Dewi wins ¥\u00A040.00", "You (Ann) lose ¥\u00A030.00"},
           LogWords{"id", "Eun-ji bergabung ke meja", "Anda (Ann) menang ¥\u00A060.00!", "Chai kalah ¥\u00A0100.00",
                    "Dewi menang ¥\u00A040.00", "Anda (Ann) kalah ¥\u00A030.00"},
           LogWords{"km", "Eun-ji បានចូលតុ", "អ្នក (Ann) ឈ្នះ ¥\u00A060.00", "Chai ចាញ់ ¥\u00A0100.00",
                    "Dewi ឈ្នះ ¥\u00A040.00", "អ្នក (Ann) ចាញ់ ¥\u00A030.00"},
           LogWords{"ko", "Eun-ji 테이블 입장", "나(Ann) ¥\u00A060.00 획득!", "Chai ¥\u00A0100.00 잃음",
                    "Dewi ¥\u00A040.00 획득", "나(Ann) ¥\u00A030.00 잃음"},
           LogWords{"th", "Eun-ji เข้าร่วมโต๊ะ", "คุณ (Ann) ชนะ ¥\u00A060.00", "Chai แพ้ ¥\u00A0100.00",
                    "Dewi ชนะ ¥\u00A040.00", "คุณ (Ann) แพ้ ¥\u00A030.00"},
           LogWords{"vi", "Eun-ji đã vào bàn", "Bạn (Ann) thắng ¥\u00A060.00!", "Chai thua ¥\u00A0100.00",
                    "Dewi thắng ¥\u00A040.00", "Bạn (Ann) thua ¥\u00A030.00"},
           LogWords{"zh", "Eun-ji 加入了牌桌", "您（Ann）赢得 ¥\u00A060.00！", "Chai 输 ¥\u00A0100.00",
                    "Dewi 赢 ¥\u00A040.00", "您（Ann）输 ¥\u00A030.00"},
           LogWords{"ja", "Eun-ji がテーブルに参加しました", "あなた（Ann）が¥\u00A060.00を獲得！",
                    "Chai は¥\u00A0100.00の負け", "Dewi が¥\u00A040.00を獲得", "あなた（Ann）は¥\u00A030.00の負け"}),
    [](const auto& info) { return std::string(info.param.language); });

TEST_P(HandLogWords, TellTheHandInTheLanguagesOwnWords) {
    table.seatPlayer();
    table.send("playerJoinTable", QJsonArray{seatedPlayer(3), 5});
    table.playUntilChoosing(CHAI);
    table.finish({{PLAYER, Script::NIUNIU, 60}, {CHAI, Script::NIU_3, -100}, {DEWI, Script::NIU_8, 40}});
    advanceUntil([] { return !viewsOf<UIYouWinNiuniuAnimation>().empty(); });
    advance(5s);
    // Other lines may stand between these, and their order is left open.
    EXPECT_THAT(table.logLines(),
                IsSupersetOf({GetParam().joined, GetParam().ownWin, GetParam().loss, GetParam().win}));
}

// A hand cannot be both won and lost by the player, so the loss needs a hand of its own. The
// Chinese and Japanese lines go straight on after the bracket, while the others keep a space.
TEST_P(HandLogWords, TellThePlayersOwnLossWithNoGapAfterAFullWidthBracket) {
    table.seatPlayer();
    table.playUntilChoosing(CHAI);
    table.finish({{PLAYER, Script::NIU_3, -30}, {CHAI, Script::NIUNIU, 30}});
    advance(8s);
    EXPECT_THAT(table.logLines(), Contains(GetParam().ownLoss));
}

} // namespace
} // namespace vx
