/*
 * Opens, joins, reopens and closes tables from the lobby with RecordingTables in place of the real
 * table screens, so a test can read which calls a table received and in which order. Tables are
 * reached either through the lobby's own loader or through server messages, and are found again by
 * their id.
 */
#include "client/model/TournamentData.h"
#include "scenarios/lobby/RecordingTable.h"
#include "screens/lobby/UILobbyOptionsForm.h"
#include "screens/lobby/UILobbyScreen.h"
#include "support/Scenario.h"
#include "support/scenario/RoomSamples.h"

namespace vx {
namespace {

using namespace testing;
using namespace samples;

class LobbyTables : public Scenario {
protected:
    // Tables opened after this are RecordingTables, which the casts in screenOf and open rely on.
    void enter() {
        logIn();
        Runtime::install<ITableScreens, RecordingTables>();
    }

    // Returns null both for a table that is not open and for a screen of another type.
    static std::shared_ptr<RecordingTable> screenOf(const QString& tableId) {
        return std::dynamic_pointer_cast<RecordingTable>(ShareScreenHandler::GetExistingScreenByTableActorId(tableId));
    }

    // Goes through the lobby, so its limit applies and a refused table comes back as null.
    std::shared_ptr<RecordingTable> open(int number) const {
        auto& table = BaseTableData::requireItem<RealTableData>(hall.tableId(number));
        return std::dynamic_pointer_cast<RecordingTable>(UILobbyScreen::Obj().loadGameScreenWithNewTable(table));
    }

    void reconnect(const QString& tableId, const QJsonObject& table) {
        server.send("tableReconnectMessage", QJsonArray{table, QJsonArray()}, tableId);
    }

    const Stakes hall;
};

TEST_F(LobbyTables, AnOfferedTableIsObservedAndAJoinBindsItAgain) {
    enter();
    server.send("tableListOut", tableList({listedConfig(hall)}));
    advance(1s);
    tap("joinButton");
    advance(1s);
    server.clearRequests();
    server.send("availableTable", QJsonArray{hall.configId(), hall.tableId()});
    EXPECT_THAT(server.requests(), ElementsAre(request("observeTable", hall.tableId())));
    const auto screen = screenOf(hall.tableId());
    ASSERT_TRUE(screen);
    // Only the configuration was listed, so the table must have taken its join amount from there.
    EXPECT_EQ(screen->gameData().table->tableInfo.minJoinAmount, 30);

    advance(1s);
    screen->calls.clear();
    server.send("tableJoinSuccess", listedTable(hall), hall.tableId());
    // The join reaches the same screen, which is initialised anew and then refreshed.
    EXPECT_THAT(screen->calls, ElementsAre("Initialise", "refreshTableData"));
}

TEST_F(LobbyTables, ASixthTableIsRefusedButAnOpenOneComesForward) {
    enter();
    for (int number = 1; number <= 5; ++number)
        open(number);
    EXPECT_THAT(server.takeRequests(), SizeIs(5));

    EXPECT_EQ(open(6), nullptr);
    EXPECT_THAT(dialogs(), ElementsAre(text("maxtablesreach")));
    // Table 2 is already open, so it gets the focus without a new request, and the limit does not
    // stand in the way.
    const auto second = open(2);
    EXPECT_EQ(Director::instance().GetFocusScreen(), second.get());
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(LobbyTables, TheSummaryButtonShowsAboveTheRoomsWhileATableIsOpen) {
    enter();
    const QRectF cashRoom = find("cashGameButton").bounds();
    const auto table = open(1);
    Director::instance().SwapScreen(UILobbyScreen::Obj());
    EXPECT_GT(find("cashGameButton").y(), find("summaryButton").bounds().bottom());
    EXPECT_LT(find("freeTableButton").bounds().bottom(), find("bottomPanel").y());

    // Brings the open table to the front again, so that it is closed from there.
    open(1);
    table->Close({});
    EXPECT_FALSE(isShown("summaryButton"));
    EXPECT_EQ(find("cashGameButton").bounds(), cashRoom);
}

TEST_F(LobbyTables, OnlyTablesOfTheEditionsGameAreReopened) {
    const Stakes tiles{.gameCode = "VTRX"};
    options.deployment = {{"lobbyGame", "VTRX"}};
    enter();
    reconnect(hall.tableId(), listedTable(hall));
    reconnect(tiles.tableId(), listedTable(tiles));

    EXPECT_FALSE(screenOf(hall.tableId()));
    ASSERT_TRUE(screenOf(tiles.tableId()));
    EXPECT_THAT(screenOf(tiles.tableId())->calls, ElementsAre("Initialise", "onReconnect"));
}

TEST_F(LobbyTables, AReopenedTournamentTableRegistersThePlayerAndHearsOfTheBlinds) {
    enter();
    const QString tournamentId = "NIUNIU_tournament_5", tableId = "NIUNIU_tourTable_5_1";
    const auto other = open(1);
    reconnect(tableId,
              {{"roomCategoryId", roomId("tournament")}, {"tableInfo", QJsonObject{{"creatorActorId", tournamentId}}}});
    EXPECT_TRUE(UserData::player().registeredTourInfos.contains(tournamentId));

    // The update is addressed to the tournament, not to a table, and reaches the table whose
    // creatorActorId names it; the plain table must not hear of it.
    server.send("blindUpdate", QJsonObject{{"minBetAmount", 20}}, tournamentId);
    EXPECT_THAT(screenOf(tableId)->calls, Contains("DisplayNextBlindUpdate"));
    EXPECT_THAT(other->calls, Not(Contains("DisplayNextBlindUpdate")));
}

TEST_F(LobbyTables, TablesHearOfThePlayerAndOfADowngradeThatIsAnnouncedOnce) {
    enter();
    const auto table = open(1);
    // A trial player gets no downgrade alert. It appears once the trial ends, and a further update
    // refreshes the level again without a second alert.
    updatePlayer({{"vipAlertStatus", "DOWNGRADE"}, {"trialUser", true}});
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_THAT(table->calls, ElementsAre("Initialise", "RefreshUser"));

    updatePlayer({{"trialUser", false}});
    updatePlayer({});
    EXPECT_THAT(dialogs(), ElementsAre(hasText("Fire Dragon")));
    EXPECT_EQ(table->calls.count("RefreshUser level"), 2);
}

TEST_F(LobbyTables, ALostSessionClosesEveryTableSilentlyAndLeavesNoLobbyNorForm) {
    enter();
    // The menu and a notice are opened before the connection goes, so that the lost session has
    // them to clear as well.
    tap("settingButton");
    server.send("tournamentNotice", QJsonObject{{"tourId", 1}, {"tourNoticeCountDownSec", 50}});
    const std::array tables{open(1), open(2), open(3)};
    server.closeConnection();
    advance(1s);

    for (const auto& table : tables)
        EXPECT_THAT(table->calls, ElementsAre("Initialise", "Close silently"));
    EXPECT_THAT(Director::instance().screens(), SizeIs(1));
    EXPECT_EQ(Runtime::find<UILobbyScreen>(), nullptr);
    EXPECT_FALSE(UILobbyOptionsForm::IsCreated());
    EXPECT_FALSE(isShown("notice") || isShown("logoutButton"));
}

} // namespace
} // namespace vx
