/*
 * Tests which room the lobby asks the server for and when, what the table list shows, and how the
 * room cards are laid out. The first room is chosen once the room list and the player's data have
 * both arrived, in either order; later requests come from taps on the room buttons. Tests that
 * control the order of the first messages use reachLobbyWithoutMessages, the others logIn.
 */
#include "client/config/GameSetting.h"
#include "client/model/TournamentData.h"
#include "client/session/Director.h"
#include "screens/lobby/UILobbyScreen.h"
#include "screens/lobby/UIRoomButton.h"
#include "screens/lobby/UITopPanelMenu.h"
#include "screens/lobby/list/UILobbyTableListHolder.h"
#include "support/Scenario.h"
#include "support/scenario/NiuniuScript.h"
#include "support/scenario/RoomSamples.h"

namespace vx {
namespace {

using namespace testing;
using namespace samples;

class Rooms : public Scenario {
protected:
    // Stops as soon as the client has sent its authentication, before the server has answered with
    // rooms or player data.
    void reachLobbyWithoutMessages() {
        start();
        submitLogin();
        advanceUntil([this] { return !server.requests("authenticationIn").empty(); });
    }

    // Clears all recorded requests, not only the room requests it returns, so the next call sees
    // just what came after this one.
    auto takeRoomRequests() {
        auto sent = server.requests("joinRoomCategory");
        server.clearRequests();
        return sent;
    }

    static auto asksFor(const QString& room, const QString& game = "NIUNIU") {
        return ElementsAre(request("joinRoomCategory", roomId(room, game)));
    }

    // The rows need a moment to appear, hence the short advance before a test counts them.
    void list(const QJsonArray& items) {
        server.send("tableListOut", tableList(items));
        advance(20ms);
    }

    /// From the list's top to its bottom, with equal gaps.
    static void expectCardsBesideTheList(const QStringList& names) {
        // The first card starts level with the list, the second sets the gap and later ones must
        // match it. For a list at 100 with a height of 320 and three cards of 100, the gap is 10:
        // the cards start at 100, 210 and 320, and the last ends at 420.
        const UILobbyTableListHolder& list = *UILobbyScreen::Obj().holder;
        double bottom = list.y();
        std::optional<double> gap;
        for (const QString& name : names) {
            const auto& card = find<UIRoomButton>(name);
            if (name == names.front())
                EXPECT_EQ(card.y(), list.y());
            else if (!gap)
                gap = card.y() - bottom;
            else
                EXPECT_NEAR(card.y() - bottom, *gap, 0.01) << name.toStdString();
            bottom = card.y() + card.cardHeight();
        }
        EXPECT_NEAR(bottom, list.y() + list.actualHeight(), 0.01);
    }
};

TEST_F(Rooms, AGuestWhoseRoomsComeFirstStillLandsInTheFreeRoom) {
    reachLobbyWithoutMessages();
    server.send("roomList", roomList());
    // Without the player's data the lobby cannot tell a guest from a member, so it must not ask
    // for a room yet.
    EXPECT_THAT(takeRoomRequests(), IsEmpty());
    EXPECT_FALSE(isShown("userInfo"));

    updatePlayer({{"trialUser", true}});
    EXPECT_THAT(takeRoomRequests(), asksFor("free"));
    EXPECT_FALSE(isShown("darkLayer"));
}

TEST_F(Rooms, TheFirstRoomWaitsForTheRoomListAndIsChosenOncePerLogin) {
    reachLobbyWithoutMessages();
    updatePlayer({});
    EXPECT_THAT(takeRoomRequests(), IsEmpty());
    server.send("roomList", roomList());
    EXPECT_THAT(takeRoomRequests(), asksFor("normal"));

    // Both messages again within the same login must not choose a room anew; the guest's login
    // further down chooses again.
    server.send("roomList", roomList());
    updatePlayer({});
    EXPECT_THAT(takeRoomRequests(), IsEmpty());

    tap("settingButton");
    tap("logoutButton");
    logIn(Account::Guest);
    EXPECT_THAT(server.allRequests(), Contains(request("joinRoomCategory", roomId("free"))));
}

TEST_F(Rooms, TheSameRoomIsAskedForAgainOnlyAfterTenSecondsOrANewRoomList) {
    logIn();
    list({listedConfig({})});
    tap("cashGameButton");
    // Nine seconds in, the room is not asked for again and its row stays. The tenth second allows
    // it, and the old row goes before a new list has come.
    advance(9s);
    tap("cashGameButton");
    EXPECT_THAT(takeRoomRequests(), IsEmpty());
    EXPECT_EQ(countOf("joinButton"), 1);

    advance(1s);
    tap("cashGameButton");
    EXPECT_THAT(takeRoomRequests(), asksFor("normal"));
    EXPECT_EQ(countOf("joinButton"), 0);

    server.send("roomList", roomList());
    tap("cashGameButton");
    EXPECT_THAT(takeRoomRequests(), asksFor("normal"));
    tap("freeTableButton");
    EXPECT_THAT(takeRoomRequests(), asksFor("free"));
}

TEST_F(Rooms, AnyListEndsTheWaitButOnlyThatOfTheChosenRoomIsShown) {
    logIn();
    const QJsonObject lists[] = {tableList({listedConfig({})}), QJsonObject{{"items", QJsonArray{}}}};
    for (const QJsonObject& elsewhere : lists) {
        tap("freeTableButton");
        // The ten seconds also let the second round ask for the free room again, which an earlier
        // tap would not do.
        advance(10s);
        EXPECT_TRUE(isShown("holder/spinner"));
        // A list of the cash room and an empty one both end the spinner, but neither adds a row to
        // the free room.
        server.send("tableListOut", elsewhere);
        advance(20ms);
        EXPECT_FALSE(isShown("holder/spinner"));
        EXPECT_EQ(countOf("joinButton"), 0);
    }

    list({listedConfig({.creatorId = 7, .room = "free"})});
    EXPECT_EQ(countOf("joinButton"), 1);
}

TEST_F(Rooms, ListedTablesAreLinkedToTheirConfigurationAndFollowTheUpdates) {
    logIn();
    const Stakes hall;
    list({listedConfig(hall), listedTable(hall, 1, 3)});
    EXPECT_THAT(BaseTableData::requireItem<TableConfigData>(hall.configId()).TableActorIdList,
                ElementsAre(hall.tableId(1)));
    tap("realTableFilterBtn");

    server.http.clearRequests();
    // The created table starts with 1 player and the update by its id raises it to 5; the first
    // table goes from 3 to 4, so with 6 seats the rows read 5/6 and 4/6.
    server.send("tableCreate", listedTable(hall, 2, 1));
    server.send("refreshNormalTable", listedTable(hall, 1, 4));
    server.send("miniTableUpdate", miniUpdate(roomId("normal"), {QJsonObject{{"a", hall.tableId(2)}, {"n", 5}}}));
    EXPECT_THAT(textsIn("holder"), IsSupersetOf({"4/6", "5/6"}));
    EXPECT_THAT(server.http.requests("Dictionary"), SizeIs(1));

    server.send("tableRemove", listedTable(hall, 1, 4));
    advance(20ms);
    EXPECT_THAT(textsIn("holder"), Not(Contains("4/6")));
    // Though the message still names 4 players, the table's data counts none once it is removed.
    EXPECT_EQ(BaseTableData::requireItem<RealTableData>(hall.tableId(1)).noPlayers(), 0);
}

TEST_F(Rooms, EachUpdateOfASuspendedTournamentRaisesAnAlert) {
    logIn();
    list({listedTournament(5, "running", clock.now())});
    for (const char* state : {"running", "SUSPENDING", "suspended", "suspended"})
        server.send("miniTableUpdate", miniUpdate(roomId("tournament"),
                                                  {QJsonObject{{"a", "NIUNIU_tournament_5"}, {"n", 9}, {"s", state}}}));
    const auto suspended = hasText("(ID:\u00A05) has been paused");
    // The state is understood in upper and in lower case, and the second suspended update raises
    // its alert again.
    EXPECT_THAT(dialogs(), ElementsAre(hasText("(ID:\u00A05) is about to be paused"), suspended, suspended));
}

TEST_F(Rooms, MessagesThatComeTooEarlyOrEmptyChangeNothing) {
    reachLobbyWithoutMessages();
    server.clearRequests();
    const QStringList before = shownTexts();
    server.send("tableRemove", listedTable({}));
    server.send("refreshNormalTable", listedTable({}));
    server.send("miniTableUpdate", miniUpdate(roomId("normal"), {QJsonObject{{"a", Stakes().tableId()}, {"n", 5}}}));
    for (const char* code : {"tableListOut", "tableCreate", "tableRemove", "refreshNormalTable", "miniTableUpdate",
                             "availableTable", "tableJoinSuccess", "tableReconnectMessage", "blindUpdate",
                             "errorMessage", "instantMessage", "announcementMessage"})
        server.send(code, QJsonArray());

    EXPECT_EQ(shownTexts(), before);
    EXPECT_THAT(server.requests(), IsEmpty());
    // None of the messages above counts as a room list, so the player's data alone still asks for
    // no room.
    updatePlayer({});
    EXPECT_THAT(takeRoomRequests(), IsEmpty());
}

TEST_F(Rooms, TheRoomsAnswerBeforeTheServerHasNamedThemAndAfterAnEmptyList) {
    reachLobbyWithoutMessages();
    server.clearRequests();
    tap("freeTableButton");
    EXPECT_THAT(takeRoomRequests(), ElementsAre(request("joinRoomCategory", "VTRX_room8")));

    server.send("roomList", QJsonArray());
    updatePlayer({});
    // An empty room list still counts as one, so the player's data makes the lobby ask, with an id
    // the server has not named. The free room tapped before gives way to the cash room.
    EXPECT_THAT(takeRoomRequests(), ElementsAre(request("joinRoomCategory", "VTRX_room3")));
    EXPECT_TRUE(find<UIRoomButton>("cashGameButton").isSelected());
}

TEST_F(Rooms, WithATableOpenItsButtonHeadsTheColumnAndTheCardsShareWhatIsLeft) {
    logIn();
    NiuniuScript(*this).watch();
    Director::instance().SwapScreen(UILobbyScreen::Obj());

    const DisplayObject& summary = find("summaryButton");
    const auto& cash = find<UIRoomButton>("cashGameButton");
    const auto& free = find<UIRoomButton>("freeTableButton");
    EXPECT_EQ(summary.x(), cash.x());
    EXPECT_EQ(summary.y(), UILobbyScreen::Obj().topPanel->barHeight() + 8);
    // The same gap must stand between the summary button, the two cards and the bottom panel.
    const double gap = cash.y() - summary.bounds().bottom();
    EXPECT_GE(gap, 12);
    EXPECT_NEAR(free.y() - cash.y() - cash.cardHeight(), gap, 0.01);
    EXPECT_NEAR(find("bottomPanel").y() - free.y() - free.cardHeight(), gap, 0.01);
}

TEST_F(Rooms, TheShippedEditionEntersNiuniuWhateverIsOnOfferAndHasTwoRooms) {
    logIn();
    // The offer lists only the other game, yet the edition's own is joined.
    server.send("p2pGameList", QJsonArray{QJsonObject{{"code", "VTRX"}}});
    EXPECT_THAT(server.requests(), ElementsAre(request("joinP2PGame", "NIUNIU")));
    EXPECT_FALSE(isShown("tournamentButton"));
    expectCardsBesideTheList({"cashGameButton", "freeTableButton"});
    EXPECT_EQ(find<UIRoomButton>("cashGameButton").cardHeight(), find<UIRoomButton>("cashGameButton").fullHeight());
}

TEST_F(Rooms, TheEditionChoosesTheGameAndMayAddTheTournamentRoom) {
    options.deployment = {{"lobbyGame", "VTRX"}, {"showTournamentRoom", true}};
    options.windowSize = {1024, 900};
    logIn();
    EXPECT_EQ(server.http.last("leaderBoard").data()["p2pGameCode"], "VTRX");
    expectCardsBesideTheList({"cashGameButton", "tournamentButton", "freeTableButton"});
    EXPECT_EQ(find("bottomPanel").bounds().bottom(), 900);

    tap("tournamentButton");
    EXPECT_THAT(takeRoomRequests(), asksFor("tournament", "VTRX"));
}

TEST_F(Rooms, WithoutNiuniuTournamentsTheirRoomIsComingSoon) {
    options.deployment = {{"showTournamentRoom", true}};
    GameSetting::Obj().NIUNIU_enableTournament = false;
    logIn();
    EXPECT_EQ(textOf("comingSoon"), "COMING SOON");
    EXPECT_FALSE(canTap("tournamentButton"));
}

TEST_F(Rooms, AnotherSkinShowsHalfwayThroughAFade) {
    logIn();
    UILobbyScreen& lobby = UILobbyScreen::Obj();
    lobby.showLobby(LobbyId::None);
    // A quarter of a second in, the old skin is still shown; after another second it is gone and
    // the lobby is fully opaque again.
    advance(250ms);
    EXPECT_TRUE(isShown("cashGameButton"));
    advance(1s);
    EXPECT_FALSE(isShown("cashGameButton") || isShown("holder"));
    EXPECT_EQ(lobby.alpha(), 1);
}

} // namespace
} // namespace vx
