#include "client/config/GameSetting.h"
#include "client/model/TournamentData.h"
#include "screens/lobby/UILobbyScreen.h"
#include "support/Scenario.h"
#include "support/scenario/RoomSamples.h"

namespace vx {
namespace {

using namespace testing;
using namespace samples;

class Rooms : public Scenario {
protected:
    void reachLobbyWithoutMessages() {
        start();
        submitLogin();
        advanceUntil([this] { return !server.requests("authenticationIn").empty(); });
    }

    auto takeRoomRequests() {
        auto sent = server.requests("joinRoomCategory");
        server.clearRequests();
        return sent;
    }

    static auto asksFor(const QString& room, const QString& game = "NIUNIU") {
        return ElementsAre(request("joinRoomCategory", roomId(room, game)));
    }

    void list(const QJsonArray& items) {
        server.send("tableListOut", tableList(items));
        advance(20ms);
    }

    static void expectCardsInColumn(const QStringList& names) {
        double top = find("topPanel/userInfo").boundsIn(stage()).bottom();
        for (const QString& name : names) {
            EXPECT_GT(find(name).bounds().top(), top) << name.toStdString();
            top = find(name).bounds().bottom();
        }
        EXPECT_NEAR(top, find("bottomPanel").y() - 10, 5);
    }
};

TEST_F(Rooms, AGuestWhoseRoomsComeFirstStillLandsInTheFreeRoom) {
    reachLobbyWithoutMessages();
    server.send("roomList", roomList());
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

TEST_F(Rooms, TheLateListOfTheRoomJustLeftDoesNotEndTheWait) {
    logIn();
    tap("freeTableButton");
    list({listedConfig({})});
    EXPECT_TRUE(isShown("holder/spinner"));
    EXPECT_EQ(countOf("joinButton"), 0);

    list({listedConfig({.creatorId = 7, .room = "free"})});
    EXPECT_FALSE(isShown("holder/spinner"));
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
    server.send("tableCreate", listedTable(hall, 2, 1));
    server.send("refreshNormalTable", listedTable(hall, 1, 4));
    server.send("miniTableUpdate", miniUpdate(roomId("normal"), {QJsonObject{{"a", hall.tableId(2)}, {"n", 5}}}));
    EXPECT_THAT(textsIn("holder"), IsSupersetOf({"4/6", "5/6"}));
    EXPECT_THAT(server.http.requests("Dictionary"), SizeIs(1));

    server.send("tableRemove", listedTable(hall, 1, 4));
    advance(20ms);
    EXPECT_THAT(textsIn("holder"), Not(Contains("4/6")));
    EXPECT_EQ(BaseTableData::requireItem<RealTableData>(hall.tableId(1)).noPlayers(), 0);
}

TEST_F(Rooms, EachUpdateOfASuspendedTournamentRaisesAnAlert) {
    logIn();
    list({listedTournament(5, "running", clock.now())});
    for (const char* state : {"running", "SUSPENDING", "suspended", "suspended"})
        server.send("miniTableUpdate", miniUpdate(roomId("tournament"),
                                                  {QJsonObject{{"a", "NIUNIU_tournament_5"}, {"n", 9}, {"s", state}}}));
    const auto suspended = hasText("(id : 5) has been paused");
    EXPECT_THAT(dialogs(), ElementsAre(hasText("(id : 5) is about to be paused"), suspended, suspended));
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
                             "errorMessage", "instantMessage", "announcementMessage", "roomList"})
        server.send(code, QJsonArray());
    tap("freeTableButton");

    EXPECT_EQ(shownTexts(), before);
    EXPECT_THAT(server.requests(), IsEmpty());
    updatePlayer({});
    EXPECT_THAT(takeRoomRequests(), IsEmpty());
}

TEST_F(Rooms, TheShippedEditionEntersNiuniuWhateverIsOnOfferAndHasTwoRooms) {
    logIn();
    server.send("p2pGameList", QJsonArray{QJsonObject{{"code", "VTRX"}}});
    EXPECT_THAT(server.requests(), ElementsAre(request("joinP2PGame", "NIUNIU")));
    EXPECT_FALSE(isShown("tournamentButton"));
    expectCardsInColumn({"cashGameButton", "freeTableButton"});
}

TEST_F(Rooms, TheEditionChoosesTheGameAndMayAddTheTournamentRoom) {
    options.deployment = {{"lobbyGame", "VTRX"}, {"showTournamentRoom", true}};
    options.windowSize = {1024, 900};
    logIn();
    EXPECT_EQ(server.http.last("leaderBoard").data()["p2pGameCode"], "VTRX");
    expectCardsInColumn({"cashGameButton", "tournamentButton", "freeTableButton"});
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
    advance(250ms);
    EXPECT_TRUE(isShown("cashGameButton"));
    advance(1s);
    EXPECT_FALSE(isShown("cashGameButton") || isShown("holder"));
    EXPECT_EQ(lobby.alpha(), 1);
}

} // namespace
} // namespace vx
