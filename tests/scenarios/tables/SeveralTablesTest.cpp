/*
 * Seats one player at up to five niuniu tables and checks that taps, server messages, turn notices
 * and the summary panel stay with the right table. A test seats the player, sends messages through
 * a table's script, moves time on with advance(), then compares the views on the stage and the
 * requests the server received. Tables count from 0, and the one seated last is in front. Notices
 * speak for seated tables that wait behind it, while the panel's first row is the table in front.
 * Options have to be set before logIn(), and exact request checks rely on earlier requests having
 * been taken.
 */
#include "engine/base/Globalization.h"
#include "screens/lobby/UILobbyUserBalance.h"
#include "screens/niuniu/NNGameScreen.h"
#include "screens/table/summary/NotifyBetDiscardButton.h"
#include "screens/table/summary/UISummaryForm.h"
#include "screens/table/summary/UISummaryTableButton.h"
#include "support/Scenario.h"
#include "support/scenario/FiveTables.h"
#include "support/scenario/RoomSamples.h"

namespace vx {
namespace {

using namespace samples;
using namespace testing;

// What tables.inFront() reports while the lobby is shown and no table is in front.
constexpr int LOBBY = -1;

class SeveralTables : public Scenario {
protected:
    // The edition is chosen before logIn(), so the login already runs with it. The tables are
    // seated from 0 upward, which leaves table count - 1 in front: after sitAt(5) that is table 4.
    void sitAt(int count, bool withSummaryButton = true) {
        options.deployment = {{"showTableSummaryButton", withSummaryButton}};
        logIn();
        tables.seatPlayer(count);
    }

    /// The views of a class from the top of the stage down, and from the left.
    template <typename View>
    static std::vector<View*> fromTheTop() {
        auto views = viewsOf<View>();
        // Compares stage coordinates, because the views may hang in different parents. The height
        // decides first, and x counts only between views at exactly the same height.
        std::ranges::sort(views, {}, [](View* view) {
            const QPointF place = view->localToGlobal({});
            return std::pair(place.y(), place.x());
        });
        return views;
    }

    static QStringList notices() {
        QStringList texts;
        for (const auto* notice : fromTheTop<NotifyBetDiscardButton>())
            texts << notice->text();
        return texts;
    }

    // Builds the text to expect: for table 1 and "inbet" it is "(161) " followed by that key's
    // translation. 160 is the creator id of table 0, and notices and rows both carry this number.
    static QString notice(int table, const char* turnKey) {
        return QString("(%1) %2").arg(160 + table).arg(text(turnKey));
    }

    // The place is looked up anew at each call, so row(1) may be another table after a switch. If
    // fewer rows are shown, at() throws and the test ends there.
    static UISummaryTableButton& row(std::size_t place) { return *fromTheTop<UISummaryTableButton>().at(place); }

    template <typename Part = DisplayObject>
    static Part& partOf(DisplayObjectContainer& view, const QString& name) {
        return dynamic_cast<Part&>(*view.childByName(name));
    }

    // Keeps what stands before the first " 16", the start of the table's number, so a label that
    // goes on with " 160" after "Amber Hall" yields "Amber Hall". An empty list is how the tests
    // recognise a closed panel.
    static QStringList rowNames() {
        QStringList names;
        for (auto* each : fromTheTop<UISummaryTableButton>())
            names << partOf<UILabel>(*each, "tableLabel").text().section(" 16", 0, 0);
        return names;
    }

    // Needs a table in front, since the panel offers no way to the lobby when it is opened from
    // the lobby itself.
    void goToLobby() {
        tap("summaryButton");
        tap("backToLobbyButton");
    }

    FiveTables tables{*this};
};

/// Plays by the notices alone, which both editions have.
class BothEditions : public SeveralTables, public WithParamInterface<bool> {
protected:
    // The table in front has no notice to tap, hence the check before the tap. The short wait
    // afterwards lets the switch finish before the caller taps a button. A failed assertion leaves
    // only this helper, and the test itself goes on.
    void follow(int table, const char* turnKey) {
        if (tables.inFront() != table)
            tapText(notice(table, turnKey));
        ASSERT_EQ(tables.inFront(), table);
        advance(0.6s);
    }

    static QString money(double amount) { return "¥\u00A0" + Globalization::formatCurrency(amount); }
};

// Plays one hand at five tables in step, and each phase visits them in a different order. A
// message or tap that went by the order of arrival, or by the table in front, would therefore show
// up at the wrong table.
TEST_P(BothEditions, NoMessageAndNoTapReachesAnotherTable) {
    sitAt(5, GetParam());
    EXPECT_EQ(isShown("summaryButton"), GetParam());

    // The hand's number carries the table's index in its last digit, so that the last-hand label
    // at the end can be traced to its table.
    for (const int n : {2, 0, 4, 1, 3})
        tables[n].startHand(7'000'000 + n);
    for (const int n : {0, 3, 1, 4, 2}) {
        follow(n, "insnatchingdealer");
        tap("buttonDealerReject");
        // Exactly one request may have arrived since the last visit, and it has to name this
        // table. Taking the requests empties the list for the next one.
        EXPECT_THAT(server.takeRequests(), ElementsAre(request("snatchDealerIn", tables[n].id, "reject")));
    }

    for (const int n : {4, 1, 0, 3, 2})
        tables[n].nameDealer(FiveTables::opponentAt(n), {FiveTables::opponentAt(n)});
    advance(3s);
    // The first bet on offer is n + 1, so the amount that "x1" sends tells the tables apart.
    for (const int n : {1, 2, 3, 0, 4})
        tables[n].askForBets({n + 1, 9});

    // Each table is dealt as soon as it has its bet, so the tables are in different phases.
    for (const int n : {3, 0, 2, 4, 1}) {
        follow(n, "inbet");
        tap("x1");
        EXPECT_THAT(server.takeRequests(), ElementsAre(request("multiBetIn", tables[n].id, n + 1)));
        // The table's index enters the sum twice: table 2 bets 3 and shows 10 * 3 * 3 = 90, table
        // 4 bets 5 and shows 250.
        EXPECT_EQ(textOf("chipStack0"), money(10 * (n + 1) * (n + 1)));
        tables[n].deal(FiveTables::cardsAt(n));
    }

    for (const int n : {4, 0, 1, 2, 3}) {
        follow(n, "inchoosecards");
        EXPECT_THAT(tables[n].screen().seats->controls.playerTileHolder->getCurrentHandTileValues().at(0),
                    UnorderedElementsAreArray(FiveTables::cardsAt(n).at(0)));
        EXPECT_TRUE(canTap("buttonHint"));
        tap("buttonGo");
        EXPECT_THAT(server.takeRequests(), ElementsAre(request("suggestCardIn", tables[n].id)));
    }
    for (const int n : {3, 1, 4, 0, 2}) {
        // The winnings differ by table, 11 at table 0 and 55 at table 4, so a result that lands at
        // a wrong table gives a wrong balance below.
        const double won = 11 * (n + 1);
        tables[n].finish(
            {{PLAYER_ID, NiuniuScript::NIU_8, won}, {FiveTables::opponentAt(n), NiuniuScript::NIU_3, -won}});
    }
    EXPECT_THAT(notices(), IsEmpty());
    // Gives the results time to play out before the balances are read.
    advance(10s);

    for (int n = 0; n < FiveTables::COUNT; ++n) {
        // Switches without a tap, since after the hands no notices are left and one edition lacks
        // the summary button.
        UISummaryForm::Obj().ChangeGameScreenByActorId(tables[n].id);
        EXPECT_EQ(textOf("seat0/balanceLabel"), money(1000 + 11 * (n + 1)));
        // The opponent's seat depends on the table too: seat 5 at table 0, where 1000 - 11 leaves
        // 989, and seat 1 at table 4, where 945 is left.
        EXPECT_EQ(textOf(QString("seat%1/balanceLabel").arg(5 - n)), money(1000 - 11 * (n + 1)));
        // Hand 7000003 at table 3 reads "**00003": the first two digits are masked and the other
        // five remain.
        EXPECT_THAT(textOf("lastHandLabel"), hasText(QString("**0000%1").arg(n)));
    }
    EXPECT_THAT(server.requests(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(SummaryButton, BothEditions, Bool());

// The same opponent sits at tables 0 and 1. News of him from table 0, which is behind, must not
// change a text at table 1, and his leaving table 0 must not take him out of the hand at table 1.
TEST_F(SeveralTables, AnOpponentAtTwoTablesLeavesOnlyOne) {
    sitAt(2);
    tables[1].startHand();
    const QStringList before = shownTexts();
    // Makes sure that a balance is among the texts, so that the comparison below has something to
    // compare.
    ASSERT_THAT(before, Contains("¥\u00A0501.00"));

    const int opponent = FiveTables::opponentAt(0);
    tables[0].send("playerChips", byUser({{opponent, 77}}));
    tables[0].send("playerSitout", opponent);
    tables[0].send("playerQuit", QJsonObject{{"userId", opponent}});
    EXPECT_EQ(shownTexts(), before);

    tables[1].finish({{opponent, NiuniuScript::NIU_8, 5}, {PLAYER_ID, NiuniuScript::NIU_3, -5}});
    advance(10s);
    // He still sits at table 1, in seat 5 - 1 = 4, and his win brings him from 1000 to 1005. At
    // table 0 his place was seat 5 - 0 = 5, which has to be empty.
    EXPECT_EQ(textOf("seat4/balanceLabel"), "¥\u00A01,005.00");
    tap("summaryButton");
    tap(row(1));
    EXPECT_FALSE(isShown("seat5"));
}

TEST_F(SeveralTables, TheResultOfAHandLetsTheTapsThrough) {
    sitAt(2);
    const int opponent = FiveTables::opponentAt(1);
    for (const auto& [button, opens] :
         {std::pair{"summaryButton", "backToLobbyButton"}, std::pair{"optionButton", "sitoutNextGameButton"}}) {
        tables[1].playUntilChoosing(opponent);
        tables[1].finish({{PLAYER_ID, NiuniuScript::NIU_8, 20}, {opponent, NiuniuScript::NIU_3, -20}});
        // Stops at the moment the animation is up, so that the tap falls on a button while the
        // result is still being shown.
        advanceUntil([] { return isShown("resultAnimation"); });
        tap(button);
        EXPECT_TRUE(isShown(opens)) << button;
        tap("closeButton");
    }
}

// The finger goes down at table 1 and comes up after table 2 has come to the front with a hand of
// its own. A release that counted for whatever lies beneath it would accept the dealer's role at a
// table the player had not touched.
TEST_F(SeveralTables, AFingerThatRestsOnATableWhileAnotherComesToTheFrontChoosesNothing) {
    sitAt(2);
    tables[0].startHand();
    tables[1].startHand();
    advance(1s);
    press("buttonDealerAccept");
    tables[2].seatPlayer();
    ASSERT_EQ(tables.inFront(), 2);
    tables[2].startHand();
    release();
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(SeveralTables, TheSixthTableIsRefusedButAnOpenOneStillComesToTheFront) {
    sitAt(5);
    goToLobby();
    // Creator id 170 lies outside the 160 to 164 of the five open tables, so the lobby has to
    // treat it as a new one.
    const Stakes sixth{.creatorId = 170, .stake = 1};
    tap("realTableFilterBtn");
    server.send("tableListOut", tableList({listedTable(sixth), tables[1].snapshot()}));
    advance(20ms);

    tap("tableRow[0]/joinButton");
    advance(1s);
    EXPECT_THAT(dialogs(), ElementsAre(text("maxtablesreach")));
    EXPECT_THAT(server.requests(), IsEmpty());
    tap("okButton");
    // Table 1 is open already, so joining it from the list is merely a switch and must pass the
    // limit that has just refused the sixth.
    tap("tableRow[1]/joinButton");
    advance(1s);
    EXPECT_EQ(tables.inFront(), 1);

    // Leaving table 3 brings the count down to four, and the same row that was refused now sends
    // its request.
    tables[3].send("playerQuit", QJsonObject{{"userId", PLAYER_ID}});
    goToLobby();
    tap("tableRow[0]/joinButton");
    advance(1s);
    EXPECT_THAT(server.requests(), Contains(request("observeTable", sixth.tableId())));
}

// The oldest notice lies lowest. The hands start at 1, 3, 0, 2 and table 3 is in front, so from
// the top the notices read 2, 0, 1. Table 1 keeps its place when its phase changes from snatching
// to betting.
TEST_F(SeveralTables, NoticesStackUpwardForEveryTableButTheOneInFront) {
    sitAt(3);
    tables[3].watch();
    for (const int n : {1, 3, 0, 2})
        tables[n].startHand();
    tables[1].askForBets();
    EXPECT_THAT(notices(),
                ElementsAre(notice(2, "insnatchingdealer"), notice(0, "insnatchingdealer"), notice(1, "inbet")));

    tapText(notice(0, "insnatchingdealer"));
    EXPECT_THAT(notices(), ElementsAre(notice(2, "insnatchingdealer"), notice(1, "inbet")));
    // With no table in front, table 0 gets its notice back. Table 3 has a hand as well but is only
    // watched, so the number is three and not four.
    goToLobby();
    EXPECT_THAT(notices(), SizeIs(3));

    server.send("gameStop", tables[2].id);
    tables[0].send("playerQuit", QJsonObject{{"userId", PLAYER_ID}});
    // It keeps the size that it got while four tables might call, which leaves room only for the table's id.
    EXPECT_THAT(notices(), ElementsAre("(161)"));

    // A bet time of 10 seconds with 5 of them gone leaves the ring at half of its frames, give or
    // take one.
    tables[1].send("betNotice", 10);
    advance(5s);
    const auto& ring = find<UIImageClip>("roundTimer1");
    EXPECT_NEAR(ring.currentFrame(), ring.totalFrames() / 2, 1);
}

TEST_F(SeveralTables, ANoticeInChineseBracketsItsTableInFullWidth) {
    options.language = "zh";
    sitAt(2);
    for (const int n : {0, 1})
        tables[n].startHand();
    EXPECT_THAT(notices(), ElementsAre("（160）" + text("insnatchingdealer")));
}

TEST_F(SeveralTables, APhaseResumedFromASnapshotCountsDownInItsNoticeAndItsRow) {
    sitAt(2);
    for (const char* phase : {"snatch_dealer", "multi_bet"}) {
        tables[0].seating[1]["state"] = "ingame";
        // The phase arrives in a snapshot and not as a message of its own, so the countdown has to
        // start from what the snapshot says. After 4 seconds the ring is to stand at its half.
        tables[0].send("tableUpdate", tables[0].snapshot({{"state", phase}}));
        advance(4s);
        const auto& ring = find<UIImageClip>("roundTimer1");
        EXPECT_NEAR(ring.currentFrame(), ring.totalFrames() / 2, 1) << phase;
        tap("summaryButton");
        EXPECT_TRUE(partOf(row(1), "currentPlayerCountDown").visible()) << phase;
        // A tap outside the panel closes it, so that the next pass can open it again.
        tapAt({700, 300});
    }
}

/// The parameter is the window's size.
class NoticesBeside : public SeveralTables, public WithParamInterface<QSize> {
protected:
    // The size is set on construction, before a test's body logs in.
    NoticesBeside() { options.windowSize = GetParam(); }

    /// Lists each notice that lies over a button, a bet, a balance or another notice.
    static QStringList coverings() {
        std::vector<const DisplayObject*> beneath;
        for (const VxButton* button : viewsOf<VxButton>())
            beneath.push_back(button);
        for (const NNChipStack* bet : viewsOf<NNChipStack>())
            beneath.push_back(bet);
        for (const UILobbyUserBalance* balance : viewsOf<UILobbyUserBalance>())
            beneath.push_back(balance);
        QStringList found;
        for (const NotifyBetDiscardButton* notice : viewsOf<NotifyBetDiscardButton>()) {
            for (const DisplayObject* object : beneath) {
                // A notice is itself one of the buttons collected above, hence the check that it
                // is not compared with itself. Two notices that overlap are listed twice, once
                // from each side. Rectangles that merely share an edge do not count as
                // overlapping.
                if (object != notice && notice->boundsIn(stage()).intersects(object->boundsIn(stage())))
                    found << notice->text() + " over " + object->name();
            }
        }
        return found;
    }
};

INSTANTIATE_TEST_SUITE_P(AtBothShapes, NoticesBeside, Values(QSize(1024, 768), QSize(1280, 720)));

TEST_P(NoticesBeside, CoverNoButtonBetOrBalanceAndLieBelowTheDialogs) {
    sitAt(5);
    // Fills table 4, the one in front, so that as many bets and balances as possible lie where a
    // notice might fall. try_emplace() leaves a seat alone that is already taken.
    for (const auto& [seat, userId] : std::map<int, int>{{1, 3}, {2, 6}, {3, 11}, {4, 12}})
        tables[4].seating.try_emplace(seat, seatedPlayer(userId));
    tables[4].send("tableUpdate", tables[4].snapshot());
    for (const int n : {0, 1, 2, 3})
        tables[n].playUntilChoosing(FiveTables::opponentAt(n));
    tables[4].playUntilChoosing(FiveTables::opponentAt(4));
    EXPECT_THAT(notices(), SizeIs(4));
    EXPECT_THAT(coverings(), IsEmpty());

    tap("quitBtn");
    // The dialog has to lie above the notices, so a notice takes no taps until it is closed.
    EXPECT_FALSE(canTap("turnNotice"));
    tap("cancelButton");
    EXPECT_TRUE(canTap("turnNotice"));

    goToLobby();
    QJsonArray rows;
    // Lists six tables, 170 to 175, to put their rows and buttons beneath the notices in the
    // lobby. There table 4 calls too, which makes five notices.
    for (Stakes stakes{.creatorId = 170}; stakes.creatorId < 176; ++stakes.creatorId)
        rows.append(listedConfig(stakes, 2));
    server.send("tableListOut", tableList(rows));
    advance(1s);
    EXPECT_THAT(notices(), SizeIs(5));
    EXPECT_THAT(coverings(), IsEmpty());
}

TEST_P(NoticesBeside, StayWhereTheyAppearedWhileTheButtonsInFrontComeAndGo) {
    sitAt(5);
    const int front = tables.inFront();
    // Goes by the whole text, which serves here because no waiting table changes its phase during
    // this test.
    const auto places = [] {
        std::map<QString, QRectF> bounds;
        for (const NotifyBetDiscardButton* notice : viewsOf<NotifyBetDiscardButton>())
            bounds[notice->text()] = notice->boundsIn(stage());
        return bounds;
    };
    for (int waiting = 1; waiting < FiveTables::COUNT; ++waiting) {
        SCOPED_TRACE(testing::Message() << waiting << " waiting");
        tables[waiting - 1].startHand();
        const auto appeared = places();
        ASSERT_THAT(appeared, SizeIs(waiting));

        // Each pass plays a new hand in front, so that its buttons appear, go after the tap and
        // stay away once the hand is stopped. The notices have to keep exactly the same rectangles
        // through all three.
        tables[front].playUntilChoosing(FiveTables::opponentAt(front));
        ASSERT_TRUE(canTap("buttonHint"));
        EXPECT_EQ(places(), appeared);
        EXPECT_THAT(coverings(), IsEmpty());

        tap("buttonGo");
        EXPECT_FALSE(isShown("buttonHint"));
        EXPECT_EQ(places(), appeared);
        server.send("gameStop", tables[front].id);
        EXPECT_EQ(places(), appeared);
        EXPECT_THAT(coverings(), IsEmpty());
    }
    for (NotifyBetDiscardButton* notice : viewsOf<NotifyBetDiscardButton>()) {
        if (notice->text().startsWith("(162)"))
            tap(*notice);
    }
    EXPECT_EQ(tables.inFront(), 2);
}

TEST_P(NoticesBeside, EachKeepsItsPlaceAndSizeWhileOthersComeAndGo) {
    sitAt(5);
    // By the table's creator id, whatever the notice says of the turn.
    const auto places = [] {
        std::map<QString, QRectF> bounds;
        for (const NotifyBetDiscardButton* notice : viewsOf<NotifyBetDiscardButton>())
            bounds[notice->text().section(' ', 0, 0)] = notice->boundsIn(stage());
        return bounds;
    };
    const auto expectKept = [&](const std::map<QString, QRectF>& before, const char* when) {
        const auto now = places();
        for (const auto& [table, place] : before) {
            // A table whose notice has gone is passed over, so this alone would accept an empty
            // stage. The size checks in the test make sure of the number.
            if (now.contains(table))
                EXPECT_EQ(now.at(table), place) << table.toStdString() << " when " << when;
        }
        EXPECT_THAT(coverings(), IsEmpty()) << when;
    };

    for (const int n : {0, 1, 2, 3}) {
        const auto before = places();
        tables[n].startHand();
        ASSERT_THAT(places(), SizeIs(n + 1));
        expectKept(before, "another table calls");
    }
    auto before = places();
    tables[1].askForBets();
    expectKept(before, "a table asks for something else");
    server.send("gameStop", tables[0].id);
    server.send("gameStop", tables[2].id);
    ASSERT_THAT(places(), SizeIs(2));
    expectKept(before, "two tables stop calling");

    // At this point tables 1 and 3 have notices. Table 2 comes back between them and may take any
    // free place, as long as those two stay and nothing is covered.
    before = places();
    tables[2].startHand();
    expectKept(before, "a table calls again");
    ASSERT_THAT(places(), SizeIs(3));
    before = places();
    tapText(notice(1, "inbet"));
    ASSERT_EQ(tables.inFront(), 1);
    expectKept(before, "another table comes to the front");
}

// The table chosen trades places with the one in front: Imperial goes to where Lotus Court stood,
// and the other rows stay. From the lobby no table is current, and the one that was in front last
// stands at the end.
TEST_F(SeveralTables, RowsTradePlacesWithTheTableInFront) {
    sitAt(5);
    tap("summaryButton");
    EXPECT_THAT(rowNames(), ElementsAre("Current - Imperial", "Amber Hall", "Lotus Court", "Peony Room", "Phoenix"));

    // A short drag that starts on a row must scroll and not choose the table, so table 4 stays in
    // front.
    drag(row(2), {0, -30});
    EXPECT_EQ(tables.inFront(), 4);
    tap(row(2));
    EXPECT_EQ(tables.inFront(), 1);
    EXPECT_THAT(rowNames(), ElementsAre("Current - Lotus Court", "Amber Hall", "Imperial", "Peony Room", "Phoenix"));

    tap("backToLobbyButton");
    EXPECT_EQ(tables.inFront(), LOBBY);
    EXPECT_THAT(rowNames(), IsEmpty());
    tap("summaryButton");
    EXPECT_THAT(rowNames(), ElementsAre("Amber Hall", "Imperial", "Peony Room", "Phoenix", "Lotus Court"));
    for (const char* button : {"backToLobbyButton", "quitTableButton", "standupButton", "imBackButton"})
        EXPECT_FALSE(isShown(button)) << button;

    drag(row(2), {0, -1000});
    tap(row(4));
    EXPECT_EQ(tables.inFront(), 1);
    tapAt({700, 300});
    EXPECT_THAT(rowNames(), IsEmpty());
}

TEST_F(SeveralTables, TheListComesToRestOnWholeRowsBelowTheTableInFront) {
    sitAt(5);
    tap("summaryButton");
    const double listTop = find<DisplayObject>("TMobileSummaryForm/tableHolder").localToGlobal({}).y();
    ASSERT_LT(row(0).localToGlobal({0, row(0).height()}).y(), listTop);
    // Collects rows that the list's upper edge cuts through, with their top above it and their
    // bottom below. The card of the table in front ends above that edge and is never among them.
    const auto cutRows = [listTop] {
        QStringList cut;
        for (auto* each : fromTheTop<UISummaryTableButton>()) {
            const double top = each->localToGlobal({}).y();
            if (top < listTop && top + each->height() > listTop)
                cut << partOf<UILabel>(*each, "tableLabel").text();
        }
        return cut;
    };

    // Finds a row to take hold of. After scrolling, rows that have left the list still exist above
    // its edge, so a fixed place such as row(1) might lie out of reach.
    const auto firstInList = [listTop]() -> UISummaryTableButton& {
        for (auto* each : fromTheTop<UISummaryTableButton>()) {
            if (each->localToGlobal({}).y() >= listTop)
                return *each;
        }
        throw std::runtime_error("no row in the list");
    };

    drag(firstInList(), {0, -130});
    EXPECT_THAT(cutRows(), IsEmpty());
    // Pulls far beyond the end, where the list has to stop on whole rows just as after a short
    // drag.
    drag(firstInList(), {0, -1000});
    EXPECT_THAT(cutRows(), IsEmpty());
    EXPECT_TRUE(isShown("tableThumb"));
    turnWheel(firstInList(), {0, 3});
    EXPECT_THAT(cutRows(), IsEmpty());
    turnWheel(firstInList(), {0, -3});
    EXPECT_THAT(cutRows(), IsEmpty());
    // At the far end the last table's name and cards are in sight.
    EXPECT_THAT(rowNames().last(), "Phoenix");
    EXPECT_LT(row(4).localToGlobal({0, 170}).y(), listTop + 395);
}

// A row shows either the player's cards or words for the state of the table. Sitting out, no hand
// yet and a hand that was stopped each need the words in the card in front, while the plain row
// names the phase in any case.
TEST_F(SeveralTables, TheCardInFrontSaysWhereItsTableStandsWhenThePlayerHoldsNoHand) {
    sitAt(2);
    tables[0].playUntilChoosing(1);
    tables[1].send("playerSitout", PLAYER_ID);
    advance(1s);
    tap("summaryButton");

    EXPECT_THAT(textsIn(row(0)), ElementsAre(hasText("Current - Lotus Court"), text("sitout")));
    EXPECT_THAT(textsIn(row(1)), ElementsAre(hasText("Amber Hall"), text("inchoosecards")));

    tap(row(1));
    EXPECT_THAT(textsIn(row(0)), ElementsAre(hasText("Current - Amber Hall")))
        << "A card that shows the hand needs no words for it.";
    server.send("gameStop", tables[0].id);
    EXPECT_THAT(textsIn(row(0)), ElementsAre(hasText("Current - Amber Hall"), text("waitfornewgame")));
}

// The hand at table 0 is played to the choice of cards before the panel is opened, so the row has
// to be built from the table's state and not from messages that it saw.
TEST_F(SeveralTables, ARowShowsWhatHappenedWhileThePanelWasClosed) {
    sitAt(2);
    tables[0].playUntilChoosing(1);
    tables[2].seatPlayer();
    advance(9s);
    tap("summaryButton");

    auto& countDown = partOf<SVCurrentPlayerCountDown>(row(1), "currentPlayerCountDown");
    const auto& hand = partOf<UIHolder>(row(1), "tileHolder");
    EXPECT_THAT(textsIn(row(1)), ElementsAre(hasText("Amber Hall"), text("inchoosecards")));
    ASSERT_EQ(hand.numChildren(), 1);
    EXPECT_EQ(hand.childAt(0)->asContainer()->numChildren(), 5);
    // The phase fits 12 seconds: after 9 a quarter of the bar is left, and after another 3.1 the
    // bar is gone while the countdown around it still shows.
    EXPECT_NEAR(countDown.playerTimeBar->currentFrame(), countDown.playerTimeBar->totalFrames() / 4, 2);

    advance(3.1s);
    EXPECT_TRUE(countDown.isShown());
    EXPECT_FALSE(countDown.playerTimeBar->isShown());
    server.send("gameStop", tables[0].id);
    EXPECT_FALSE(countDown.isShown());
    EXPECT_EQ(hand.numChildren(), 0);
}

TEST_F(SeveralTables, EachRowShowsItsTableAsItIsNow) {
    sitAt(4);
    tap("summaryButton");
    // Goes by the number in the label, because a row's place changes with the table in front.
    const auto rowOf = [](int table) -> UISummaryTableButton& {
        for (UISummaryTableButton* each : fromTheTop<UISummaryTableButton>()) {
            if (partOf<UILabel>(*each, "tableLabel").text().contains(QString::number(160 + table)))
                return *each;
        }
        throw std::runtime_error("no row for the table");
    };
    // A whole hand hangs in the holder as a single child, so 1 means that cards are shown and 0
    // that there are none.
    const auto cardsIn = [&](int table) { return partOf<UIHolder>(rowOf(table), "tileHolder").numChildren(); };
    // The table's actions stand side by side in the middle of the panel, with no gap where one is not offered.
    const auto actionsAreCentred = [] {
        // Starts as a null rectangle, which the first union replaces by the button's bounds, so
        // the stage's origin does not count as a part of the row of buttons.
        QRectF shown;
        for (const char* name : {"backToLobbyButton", "quitTableButton", "standupButton"}) {
            if (isShown(name))
                shown |= find(name).boundsIn(stage());
        }
        const QRectF panel = find("TMobileSummaryForm/background").boundsIn(stage());
        return std::abs(shown.center().x() - panel.center().x()) < 1;
    };
    // The second hand shows that the first one's cards and words do not linger and that standing
    // up is offered and withdrawn anew.
    for (int hand = 0; hand < 2; ++hand) {
        SCOPED_TRACE(testing::Message() << "hand " << hand);
        for (const int n : {0, 1, 2, 3})
            tables[n].playUntilChoosing(FiveTables::opponentAt(n));
        EXPECT_FALSE(isShown("standupButton"));
        EXPECT_TRUE(actionsAreCentred());
        for (const int n : {0, 1, 2, 3})
            tables[n].finish(
                {{PLAYER_ID, NiuniuScript::NIU_8, 5}, {FiveTables::opponentAt(n), NiuniuScript::NIU_3, -5}});
        advance(3s);
        EXPECT_THAT(textsIn(rowOf(0)), Contains(text("finished")));
        EXPECT_EQ(cardsIn(0), 1) << "The hand's result is still on the table.";
        EXPECT_TRUE(isShown("standupButton"));
        EXPECT_TRUE(actionsAreCentred());

        // One table waits for its next hand at once, the others after the usual pause.
        tables[1].send("newGameCountdown", 5);
        advance(1s);
        EXPECT_THAT(textsIn(rowOf(1)), ElementsAre(hasText("Lotus Court"), text("idle")));
        EXPECT_EQ(cardsIn(1), 0);
        advance(15s);
        for (const int n : {0, 2})
            EXPECT_THAT(textsIn(rowOf(n)), AllOf(Not(Contains(text("finished"))), SizeIs(2))) << n;
    }
}

// The copy is scaled to 0.45 and placed by its bounds: their top lies at 0 in the holder and their
// centre at half of the holder's width.
TEST_F(SeveralTables, ARowHangsASmallCopyOfTheCardsFromTheMiddleOfItsTop) {
    sitAt(1);
    tables[0].playUntilChoosing(1);
    tap("summaryButton");

    const auto& holder = partOf<UIHolder>(row(0), "tileHolder");
    ASSERT_EQ(holder.numChildren(), 1);
    const DisplayObject& copy = *holder.childAt(0);
    EXPECT_DOUBLE_EQ(copy.scaleX(), 0.45);
    EXPECT_NEAR(copy.bounds().top(), 0, 0.01);
    EXPECT_NEAR(copy.bounds().center().x(), holder.layoutSize().width() / 2, 0.01);
}

TEST_F(SeveralTables, ThePanelsActionsGoToTheTableInFront) {
    sitAt(2);
    tables[0].send("playerSitout", PLAYER_ID);
    advance(10s);
    tap("summaryButton");
    EXPECT_FALSE(isShown("imBackButton"));
    tap(row(1));
    // The path names the panel's own button, and it appears only now that table 0, where the
    // player sits out, has come to the front.
    tap("TMobileSummaryForm/imBackButton");
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("backMessage", tables[0].id)));
    EXPECT_THAT(rowNames(), IsEmpty());

    tap("summaryButton");
    tap(row(1));
    tap("standupButton");
    tap("okButton");
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("quitTableConfig", tables[1].id)));

    tap("summaryButton");
    // The request to stand up does not remove the table yet. The server's word that the player has
    // left does, and it closes the open panel and leaves one table.
    tables[1].send("playerQuit", QJsonObject{{"userId", PLAYER_ID}});
    EXPECT_THAT(rowNames(), IsEmpty());
    EXPECT_EQ(UISummaryForm::tableCount(), 1);
}

// The lost connection has to clear the panel, the notices and the list of tables, or the next
// login would begin with three tables that the player no longer has.
TEST_F(SeveralTables, ALostSessionTakesThePanelAndTheNoticesWithIt) {
    sitAt(3);
    for (const int n : {0, 1, 2})
        tables[n].startHand();
    tap("summaryButton");
    server.closeConnection();
    advance(1s);
    EXPECT_THAT(notices(), IsEmpty());
    EXPECT_THAT(rowNames(), IsEmpty());

    tap("okButton");
    logIn();
    EXPECT_FALSE(isShown("summaryButton"));
    EXPECT_EQ(UISummaryForm::tableCount(), 0);
}

} // namespace
} // namespace vx
