/*
 * Follows a session from login to logout: the leaderboard poll, the server's clock, error
 * messages, player data and what is left when the session ends. Tests move the time with advance,
 * so polls can be counted to the second, and they answer HTTP calls themselves where the reply
 * matters.
 */
#include "client/model/ReferenceData.h"
#include "client/model/UserData.h"
#include "client/protocol/HttpReplies.h"
#include "client/session/ILobby.h"
#include "screens/lobby/LeaderBoardPoll.h"
#include "support/LogCapture.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using namespace testing;

class LobbySession : public Scenario {
protected:
    auto polls() const { return server.http.requests("leaderBoard.mas"); }
    static QString serverTime() { return ReferenceData::Obj().systemConfig->getCurrentServerTimeStr(); }

    // The menu must be closed before the call, since a tap on settingButton toggles it.
    void logOut() {
        tap("settingButton");
        tap("logoutButton");
        advance(5s);
    }
};

TEST_F(LobbySession, ThePollAsksAtOnceAndThenEveryThirtySecondsOfItsRunning) {
    logIn();
    ASSERT_THAT(polls(), SizeIs(1));
    EXPECT_EQ(polls()[0].data(), (QJsonObject{{"type", "daily"}, {"p2pGameCode", "NIUNIU"}}));
    advance(30s);
    EXPECT_THAT(polls(), SizeIs(2));

    Runtime::get<ILobby>().StartAllTimers(false);
    advance(50s);
    // Starting the timer again does not ask at once, unlike the first start: the 50 stopped
    // seconds do not count and the next call comes 30 seconds from here.
    Runtime::get<ILobby>().StartAllTimers(true);
    advance(29s);
    EXPECT_THAT(polls(), SizeIs(2));
    advance(1s);
    EXPECT_THAT(polls(), SizeIs(3));

    logOut();
    // The last call is answered after the logout, and its error must reach no dialog.
    polls().back().answer(FakeHttp::envelope({{"errorCode", -1}}));
    advance(60s);
    EXPECT_THAT(polls(), SizeIs(3));
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(LobbySession, AFreshPollAsksOnceEvenWhenItsFirstCallStopsIt) {
    logIn();
    Runtime::get<ILobby>().StartAllTimers(false);
    LeaderBoardData board;
    LeaderBoardPoll poll{board};
    // A first call with false still asks once, the second does not: one poll from the login and
    // one from here make 2.
    poll.StartRequestOnlinePlayersTimer(false);
    EXPECT_THAT(polls(), SizeIs(2));
    poll.StartRequestOnlinePlayersTimer(false);
    advance(60s);
    EXPECT_THAT(polls(), SizeIs(2));
}

TEST_F(LobbySession, ALeaderboardSetsTheServersClockAndMaintenanceShowsOneAlert) {
    logIn();
    std::vector<bool> succeeded;
    const auto ask = [&](const HttpReply& reply) {
        const auto note = [&](const LeaderBoardData* board) { succeeded.push_back(board != nullptr); };
        Runtime::get<ILobby>().requestLeaderBoardData("all", {lifetime, note});
        polls().back().answer(reply);
    };
    ask(FakeHttp::envelope({{"serverTime", QJsonArray{"2016-03-07T10:18:35.000+08:00"}}}));
    ask(FakeHttp::failure());
    ask(FakeHttp::body("{\"data\": \"nonsense\"}"));
    ask(FakeHttp::envelope({{"errorCode", -1}}));
    ask(FakeHttp::envelope({{"errorCode", "-1"}, {"serverTime", QJsonArray{"2016-03-07T23:00:00.000+08:00"}}}));

    // Five replies give only three callbacks, and only the first passes a board. The last two
    // replies carry the error code as a number and as text, yet one alert is shown; the later time
    // in the last is not taken over.
    EXPECT_THAT(succeeded, ElementsAre(true, false, false));
    EXPECT_EQ(serverTime(), "10:18:35");
    EXPECT_THAT(dialogs(), ElementsAre(text("mainternancealert")));
}

TEST_F(LobbySession, ErrorsShowTheirTextOrTheirCodeUnlessTheyAreATables) {
    logIn();
    server.send("errorMessage", "IllegalBet");
    server.send("errorMessage", QJsonArray{"tournamentFull", "NIUNIU_tournament_1306"});
    server.send("errorMessage", "<b>Odd</b>");
    server.send("cashDebitFailed");
    server.send("instantMessage", "Back at noon");
    // Content of a shape that the server does not send shows nothing, rather than JSON.
    const QJsonObject odd{{"code", "Odd"}};
    server.send("errorMessage", odd);
    server.send("errorMessage", QJsonArray{odd});
    server.send("instantMessage", odd);
    // IllegalBet shows nothing here, since it belongs to the tables. A code is looked up in lower
    // case, and one without a text is shown in that form, markup included.
    EXPECT_THAT(dialogs(), ElementsAre(text("tournamentfull"), "<b>odd</b>", text("cashdebitfailed"), "Back at noon"));
    EXPECT_TRUE(server.isConnected());

    server.send("errorMessage", "InvalidInternalToken");
    EXPECT_THAT(dialogs(), IsSupersetOf({text("invalidinternaltoken"), text("connclose")}));
    EXPECT_FALSE(server.isConnected());
    EXPECT_TRUE(isShown("loginButton"));
}

TEST_F(LobbySession, APlayerInfoThatNamesNoPlayerChangesNothingAndIsLogged) {
    const LogCapture log;
    options.pageQuery = "p2pVerbose=1";
    logIn();
    server.http.last("geo.example").answer(FakeHttp::json(QJsonObject{{"ip", "203.0.113.7"}, {"country", "SG"}}));
    server.clearRequests();
    // A string, an array, an object without an id and one with a null id: none may change the
    // player, even where the other fields are well formed, and each must leave one log line.
    const QJsonValue contents[]{"Ann", QJsonArray{samples::PLAYER_ID},
                                QJsonObject{{"trialUser", true}, {"nickName", "Nobody"}, {"cash", 1}},
                                QJsonObject{{"id", QJsonValue::Null}, {"nickName", "Nobody"}}};
    for (const QJsonValue& content : contents) {
        server.send("playerInfo", content);
        EXPECT_EQ(UserData::player().id, samples::PLAYER_ID);
        EXPECT_FALSE(UserData::player().InTrialMode());
        EXPECT_EQ(textOf("userNameLabel"), "ANN");
        EXPECT_EQ(textOf("cashLabel"), "5,000.00");
    }
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_EQ(log.lines.filter("playerInfo names no player").size(), std::size(contents));
}

TEST_F(LobbySession, StayAfterStayLeavesNoViewsOrTimersBehind) {
    const auto stay = [this] {
        logIn();
        tap("freeTableButton");
        logOut();
        return std::pair(Managed::liveCount(), clock.pendingCount());
    };
    stay();
    const auto afterSecond = stay();
    // The first stay is not compared, so what is made once and then kept does not count as left
    // behind; the second and third must agree in both counts.
    EXPECT_EQ(stay(), afterSecond);
}

} // namespace
} // namespace vx
