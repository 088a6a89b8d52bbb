/*
 * Drives the lobby's table list through a simulated server and clock, and checks the rows, gauges,
 * scrolling and join requests that follow. A test sends list messages, advances the clock so that
 * the client takes them in, then reads the rows from the stage and the requests the server
 * recorded. A tap on a join button is held back briefly before its request goes out, so time has
 * to pass before a join shows up or can be ruled out. A tapped configuration then waits for the
 * server to name a table, and many of the tests are about what may end or outlive that wait.
 */
#include "client/session/ShareScreenHandler.h"
#include "client/widgets/Helpers.h"
#include "engine/display/MovieClip.h"
#include "screens/lobby/list/LobbyTableRow.h"
#include "screens/table/BuyInForm.h"
#include "support/Scenario.h"
#include "support/scenario/RoomSamples.h"

namespace vx {
namespace {

using namespace samples;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Row = UILobbyTableRowBase;

class TableList : public Scenario {
protected:
    // Requests are cleared last, so whatever the client asks for while it takes the list in does
    // not count in a test's later expectations.
    void list(const QJsonArray& items) {
        server.send("tableListOut", tableList(items));
        advance(20ms);
        server.clearRequests();
    }

    // A repeated tap on the filter button keeps the running tables chosen, which the gauge test
    // relies on when it calls this once for each case.
    void listRunning(const QJsonArray& items) {
        tap("realTableFilterBtn");
        list(items);
    }

    /// The rows on the stage, from the top of the list down.
    static std::vector<Row*> rows() {
        // The tests use an index as a position on the screen, so the views are sorted by their y
        // before anyone counts them.
        auto shown = viewsOf<Row>();
        std::ranges::sort(shown, {}, &Row::y);
        return shown;
    }

    // A row has two name fields, and the visible one is read, so the same helper serves
    // tournaments and tables.
    static QStringList names() {
        QStringList texts;
        for (Row* row : rows())
            texts << (row->tourName->visible() ? row->tourName : row->normalTableName)->text();
        return texts;
    }

    // The 200 ms outlast the delay between a tap and its request; after 50 ms a tap is still
    // pending. A row that does not exist makes at() throw instead of reading past the end.
    void join(std::size_t row) {
        tap(*rows().at(row)->joinButton);
        advance(200ms);
    }

    // Id and stake rise together, so the order on the screen is known: configuration n is the nth
    // row from the top.
    static QJsonArray configs(int count) {
        QJsonArray items;
        for (int id = 1; id <= count; ++id)
            items << listedConfig({.creatorId = id, .name = "T", .stake = double(id)});
        return items;
    }

    // The default stakes appear as AMBER HALL with the ID 160. Amber stands above lotus whatever
    // their order in the message, so with both listed amber is row 0 and lotus row 1.
    const Stakes amber;
    const Stakes lotus{.creatorId = 161, .name = "Lotus", .stake = 10};
};

TEST_F(TableList, TheTabsChooseBetweenConfigurationsAndTablesAndHoldAcrossRooms) {
    logIn();
    list({listedConfig(lotus, 7), listedTable(lotus, 1, 4), listedConfig(amber), listedTable(amber, 3)});
    EXPECT_THAT(names(), ElementsAre("AMBER HALL (ID:\u00A0160)", "LOTUS (ID:\u00A0161)"));
    // The fourth text is fifteen times the stake in these samples: 10 gives 150 here, and 2 gives
    // 30 on the free table below.
    EXPECT_THAT(textsIn(*rows()[1]), ElementsAre("7", "LOTUS (ID:\u00A0161)", "¥\u00A010", "¥\u00A0150", "JOIN"));

    tap("realTableFilterBtn");
    advance(20ms);
    EXPECT_THAT(names(), ElementsAre("AMBER HALL 160 (3)", "LOTUS 161 (1)"));

    tap("freeTableButton");
    // The normal room's rows must not show in the free room, which has had no list of its own yet.
    EXPECT_THAT(names(), IsEmpty());
    // Markup in a name has to stay plain text: the tags come out as visible characters, in
    // capitals like the rest. The filter still stands on running tables, so the configuration sent
    // along gets no row.
    const Stakes free{.creatorId = 5, .name = "<b>Fun</b>", .room = "free"};
    list({listedConfig(free), listedTable(free, 1, 2)});
    EXPECT_THAT(textsIn(*rows().at(0)), ElementsAre("2/6", "<B>FUN</B> 5 (1)", "2", "30", "JOIN"));
    EXPECT_EQ(rows()[0]->coin->currentFrame(), Row::COIN_PLAY_MONEY);
}

// Counts that make no sense must still give a valid frame: nine players at six seats stop at 11,
// and minus three at 0. A table without seats counts as full even when nobody sits there.
TEST_F(TableList, TheGaugeHoldsForAnyCounts) {
    struct Case {
        int players, seats, gaugeFrame;
        Row::JoinFrame button;
    };
    logIn();
    for (const Case& each :
         {Case{0, 6, 0, Row::JOIN_TABLE}, Case{4, 6, 7, Row::JOIN_TABLE}, Case{6, 6, 11, Row::JOIN_FULL},
          Case{9, 6, 11, Row::JOIN_FULL}, Case{-3, 6, 0, Row::JOIN_TABLE}, Case{0, 0, 0, Row::JOIN_FULL},
          Case{2, 0, 11, Row::JOIN_FULL}}) {
        // The table is listed with one player, a count that no case uses, so the label can only
        // pass through the update. Apart from its seats it has the default stakes, which is why
        // amber's table id addresses it.
        listRunning({listedTable({.seats = each.seats}, 1, 1)});
        server.send("miniTableUpdate",
                    miniUpdate(roomId("normal"), {QJsonObject{{"a", amber.tableId()}, {"n", each.players}}}));
        Row& row = *rows().at(0);
        SCOPED_TRACE(row.playerCountLabel->text().toStdString());
        // The label repeats the counts as they were sent, such as 9/6; only the gauge is kept
        // within its ends.
        EXPECT_EQ(row.playerCountLabel->text(), QString("%1/%2").arg(each.players).arg(each.seats));
        EXPECT_EQ(find<MovieClip>(*row.playerCountLabel->childAt(0)).currentFrame(), each.gaugeFrame);
        EXPECT_EQ(row.joinButton->currentFrame(), each.button);
    }
}

TEST_F(TableList, CreatedAndRemovedTablesChangeOnlyTheirOwnRoom) {
    logIn();
    listRunning({listedTable(lotus)});
    // This table belongs to the free room, so it must leave no row among those of the normal room.
    server.send("tableCreate", listedTable({.creatorId = 5, .room = "free"}));
    server.send("tableCreate", listedTable(amber));
    advance(20ms);
    EXPECT_THAT(names(), ElementsAre("AMBER HALL 160 (1)", "LOTUS 161 (1)"));

    server.send("tableRemove", listedTable(lotus));
    advance(20ms);
    EXPECT_THAT(names(), ElementsAre("AMBER HALL 160 (1)"));
}

TEST_F(TableList, OnlyTheRowsInViewExistAndTheyShowWhatChangedOutOfView) {
    logIn();
    // Four rows fit into the view, so there is nothing to slide.
    list(configs(4));
    EXPECT_FALSE(isShown("sliderThumb"));

    list(configs(500));
    EXPECT_EQ(rows().size(), 5U);
    EXPECT_TRUE(isShown("sliderThumb"));
    // Entry 500 has no row when its count arrives. The count must therefore be kept with the
    // entry, so that the row made for it later shows 42.
    server.send("miniTableUpdate",
                miniUpdate(roomId("normal"), {QJsonObject{{"a", "NIUNIU_tableConfig_500"}, {"n", 42}}}));

    // The distance goes far past the end, so this also checks that the list stops with its last
    // row at the bottom.
    drag(*rows()[3], {0, -100'000});
    ASSERT_EQ(rows().size(), 5U);
    EXPECT_EQ(names().last(), "T (ID:\u00A0500)");
    EXPECT_EQ(rows().back()->quickJoinPlayerCountLabel->text(), "42");
    EXPECT_NEAR(find("sliderThumb").bounds().bottom(), find("sliderTrack").bounds().bottom(), 0.01);
    join(4);
    EXPECT_THAT(server.requests(), ElementsAre(request("joinTableConfig", "NIUNIU_tableConfig_500")));
}

TEST_F(TableList, TheWheelMovesTheListByRowsOrByTheTouchpadsDistanceWithinItsEndsAndJoinsNothing) {
    logIn();
    list(configs(30));
    const auto topOfFirstRow = [] { return rows().front()->boundsIn(stage()).top(); };
    // Wheel notches move by whole rows: three down put the fourth entry on top.
    turnWheel(*rows()[1]->joinButton, {0, -3});
    EXPECT_EQ(names().first(), "T (ID:\u00A04)");

    const double top = topOfFirstRow();
    // The second distance is the touchpad's, in pixels, and moves the list by exactly that much
    // without snapping to a row.
    turnWheel(*rows()[1]->joinButton, {}, {0, -10});
    EXPECT_NEAR(topOfFirstRow(), top - 10, 0.01);

    turnWheel(*rows()[1], {0, 30});
    EXPECT_EQ(names().first(), "T (ID:\u00A01)");
    // Twelve turns of three ask for 36 rows, more than the list of 30 has, so the last turns must
    // stop at the end.
    for (int notch = 0; notch < 12; ++notch)
        turnWheel(*rows()[1]->joinButton, {0, -3});
    EXPECT_EQ(names().last(), "T (ID:\u00A030)");
    EXPECT_NEAR(find("sliderThumb").bounds().bottom(), find("sliderTrack").bounds().bottom(), 0.01);

    Helpers::PopUpAlert("Over the list");
    const QString bottom = names().last();
    // The stage is called directly because its result matters here: with an alert open the wheel
    // is not taken, and the list stays where it was.
    EXPECT_FALSE(stage().wheel({middleOf(*rows()[1]), {0, 30}, {}}));
    EXPECT_EQ(names().last(), bottom);
    // A join wrongly started by the wheel over a button would need this time to send its request.
    advance(1s);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(TableList, ADragThatBeganOnAJoinButtonJoinsNothing) {
    logIn();
    // Two rows leave nothing to scroll and thirty do, yet in both cases the movement must turn the
    // press into a drag.
    for (const int count : {2, 30}) {
        list(configs(count));
        drag(*rows()[1]->joinButton, {0, -40});
        advance(1s);
        EXPECT_THAT(server.requests(), IsEmpty()) << count << " rows";
    }
}

TEST_F(TableList, ATapActsOnTheItemThatWasUnderTheFingerOrNotAtAll) {
    logIn();
    list({listedConfig(lotus)});
    tap("joinButton");
    // The new row pushes lotus down while the tap is pending. The request must still name lotus,
    // not the entry that now stands in its place.
    server.send("tableCreate", listedConfig(amber));
    advance(200ms);
    EXPECT_THAT(server.requests("joinTableConfig"), ElementsAre(request("joinTableConfig", lotus.configId())));

    list({listedConfig(lotus)});
    press("joinButton");
    // A new list between press and release cancels the tap, because the button under the finger
    // may now belong to another entry.
    list({listedConfig(lotus), listedConfig(amber)});
    release();
    advance(200ms);
    EXPECT_THAT(server.requests(), IsEmpty());

    // The second tap comes while the first is pending and replaces it: 250 ms after the tap on
    // lotus, amber alone has been asked for.
    tap(*rows()[1]->joinButton);
    advance(50ms);
    join(0);
    EXPECT_THAT(server.requests(), ElementsAre(request("joinTableConfig", amber.configId())));
}

TEST_F(TableList, APendingTapEndsWithTheLobby) {
    logIn();
    list({listedConfig(amber)});
    tap("joinButton");
    // The tap is still pending when the connection drops. A single dialog afterwards shows that it
    // did not go on to open its search.
    server.closeConnection();
    advance(1s);
    EXPECT_THAT(dialogs(), ElementsAre(text("connclose")));
}

TEST_F(TableList, AConfigurationWaitsForItsTableAndThenOffersASeat) {
    logIn();
    list({listedConfig(amber)});
    join(0);
    EXPECT_THAT(dialogs(), ElementsAre(text("lookforavailabletable")));
    EXPECT_FALSE(isShown("okButton"));

    // The answer pairs the configuration with the table found for it. It closes the search dialog,
    // opens the table and brings up the buy-in form without another tap.
    server.send("availableTable", QJsonArray{amber.configId(), amber.tableId(4)});
    advance(1s);
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_THAT(server.requests(), Contains(request("observeTable", amber.tableId(4))));
    EXPECT_THAT(viewsOf<BuyInForm>(), testing::SizeIs(1));
}

TEST_F(TableList, AnOfferedTableOpensOnlyForAConfigurationThatThePlayerChoseAndOnlyOnce) {
    logIn();
    list({listedConfig(amber), listedConfig(lotus)});
    const auto offer = [this](const Stakes& stakes, int table) {
        server.send("availableTable", QJsonArray{stakes.configId(), stakes.tableId(table)});
        advance(1s);
    };
    // Nothing has been chosen yet, so this offer has to be ignored, as does the one for lotus
    // while amber is sought.
    offer(amber, 1);
    join(0);
    offer(lotus, 2);
    EXPECT_THAT(server.requests(), ElementsAre(request("joinTableConfig", amber.configId())));
    EXPECT_THAT(dialogs(), ElementsAre(text("lookforavailabletable")));

    // The wait ends with a new list, and an answer that comes after it still opens the table.
    list({listedConfig(amber), listedConfig(lotus)});
    advance(1s);
    EXPECT_THAT(dialogs(), IsEmpty());
    offer(amber, 3);
    // The first offer uses up the choice, so table 4 is neither observed nor asked for its buy-in
    // range.
    offer(amber, 4);
    EXPECT_THAT(server.requests(),
                ElementsAre(request("observeTable", amber.tableId(3)), request("requestBuyinRange", amber.tableId(3))));
}

TEST_F(TableList, ATapEndsWithARefusalTheNextTapOrAnotherRoomAndNoLaterOfferOpensItsTable) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"a refusal", [this] { server.send("errorMessage", QJsonArray{"tablenotavailable"}); }},
        {"the next tap",
         [this] {
             // The new list closes the search dialog but leaves the choice open, as the test above
             // shows, so it is the tap after it that ends the choice.
             list({listedConfig(amber), listedConfig(lotus)});
             join(1);
         }},
        {"another room",
         [this] {
             list({listedConfig(amber), listedConfig(lotus)});
             // This leaves the client in the free room while the loop lists the normal room's
             // entries, so an ending added after it would first have to go back.
             tap("freeTableButton");
         }},
    };
    logIn();
    for (const auto& [ending, endTap] : endings) {
        SCOPED_TRACE(ending);
        list({listedConfig(amber), listedConfig(lotus)});
        join(0);
        endTap();
        advance(1s);
        // Dialogs and requests left by the ending are cleared, so the checks below see only what
        // the late offer causes.
        AlertForm::CloseAll();
        server.clearRequests();

        server.send("availableTable", QJsonArray{amber.configId(), amber.tableId(3)});
        advance(1s);
        EXPECT_THAT(server.requests(), IsEmpty());
        EXPECT_FALSE(ShareScreenHandler::GetExistingScreenByTableActorId(amber.tableId(3)));
        EXPECT_THAT(viewsOf<BuyInForm>(), IsEmpty());
    }
}

TEST_F(TableList, RunningOutOfMemoryWhileATableIsSoughtEndsTheSearchWithTheReason) {
    logIn();
    list({listedConfig(amber)});
    join(0);
    // The exception comes out of a timer's callback, outside any call made by the test, and
    // advancing by 0 ms is enough to run it.
    Clock::Obj().after(lifetime, 0ms, [] { throw std::bad_alloc(); });
    advance(0ms);

    EXPECT_THAT(takeFailures(), ElementsAre("std::bad_alloc"));
    EXPECT_THAT(dialogs(), ElementsAre(text("outofmemory")));
    EXPECT_TRUE(isShown("loginButton"));
}

TEST_F(TableList, AFullTableOpensOnlyForWatching) {
    logIn();
    // Six players fill the six seats, so the table is observed but no buy-in range is requested.
    listRunning({listedTable(amber, 1, 6)});
    join(0);
    advance(1s);
    EXPECT_THAT(server.requests(), ElementsAre(request("observeTable", amber.tableId())));
    EXPECT_THAT(viewsOf<BuyInForm>(), IsEmpty());
}

TEST_F(TableList, TheBalanceRuleKeepsAPlayerOutUnlessHeSitsThere) {
    // One cent less than the 30 that amber asks for. Lotus asks for 150, but the player already
    // has a seat there, so the rule must not stop him.
    playerInfo = with(playerInfo, {{"cash", 29.99}, {"bonusWallet", 0}});
    logIn();
    const QJsonObject seats{{"2", QJsonObject{{"userId", PLAYER_ID}}}};
    listRunning({listedTable(amber), with(listedTable(lotus), {{"seatedPlayersMap", seats}})});
    join(0);
    EXPECT_THAT(dialogs(), ElementsAre(text("notenoughbuyincurrency")));
    EXPECT_EQ(textOf("okButton"), text("checkbalancebtn"));
    EXPECT_THAT(server.requests(), IsEmpty());

    tap("cancelButton");
    join(1);
    EXPECT_THAT(server.requests(), Contains(request("observeTable", lotus.tableId())));
}

TEST_F(TableList, AGuestIsSentToTheLoginForACashTable) {
    logIn(Account::Guest);
    tap("cashGameButton");
    listRunning({listedTable(amber)});
    join(0);
    EXPECT_THAT(dialogs(), ElementsAre(text("pleaselogin")));

    tap("okButton");
    // The alert's button leads back to the login screen, and the table must not be opened on the
    // way.
    advance(1s);
    EXPECT_TRUE(canTap("loginButton"));
    EXPECT_THAT(server.requests("observeTable"), IsEmpty());
}

TEST_F(TableList, TournamentRowsCountDownAndChangeStateInPlace) {
    options.deployment = {{"showTournamentRoom", true}};
    playerInfo["registeredTourInfos"] = QJsonArray{QJsonObject{{"tourId", 3}}};
    logIn();
    tap("tournamentButton");
    // The spare 30 seconds keep the minutes steady while the list is taken in. The time left is 1
    // day 02:00:30, so a minute later the open tournament shows 01:59. The announced one counts to
    // an hour before the start and shows 01:00.
    const QDateTime start = clock.now().addSecs(26 * 3600 + 30);
    list({listedTournament(1, "registering", start), listedTournament(2, "announce", start),
          listedTournament(3, "registering", start)});
    EXPECT_FALSE(isShown("generalFilterBtn"));
    ASSERT_THAT(names(), ElementsAre(hasText("3)"), hasText("2)"), hasText("1)")));
    EXPECT_THAT(textsIn(*rows()[0]), Contains("REGISTERED"));
    // Of the three, one is already registered for and one is merely announced, which leaves one to
    // join.
    EXPECT_EQ(countOf("joinButton"), 1);
    EXPECT_THAT(rows()[1]->timeLabel->text(), hasText("1 day 01:00:"));
    advance(60s);
    EXPECT_THAT(rows()[2]->timeLabel->text(), hasText("1 day 01:59:"));

    // The update must change the existing row: the REGISTERED text goes and the time falls to
    // zero. The running state is a picture, so it is checked by its frame and not among the texts.
    const QJsonObject started{{"a", "NIUNIU_tournament_3"}, {"n", 60}, {"s", "RUNNING"}};
    server.send("miniTableUpdate", miniUpdate(roomId("tournament"), {started}));
    EXPECT_THAT(textsIn(*rows()[0]), ElementsAre("LANTERN CUP (ID:\u00A03)", "¥\u00A011.00", "60", "00:00:00"));
    EXPECT_EQ(find<UISpriteClip>(*rows()[0]->childByName("stateClip")).currentFrame(), Row::FRAME_RUNNING);
}

TEST_F(TableList, SolvarraRowsShowBothBlindsAndTheBuyInRange) {
    options.deployment = {{"lobbyGame", "VTRX"}};
    logIn();
    // This game has its own row class, with pairs such as 2/4 and 30/400 where the other rows show
    // single numbers.
    list({listedConfig({.gameCode = "VTRX"})});
    EXPECT_THAT(textsIn(*viewsOf<UILobbyTableRowMj>().at(0)),
                ElementsAre("0", "AMBER HALL (ID:\u00A0160)", "¥\u00A02/4", "¥\u00A030/400", "JOIN"));
}

} // namespace
} // namespace vx
