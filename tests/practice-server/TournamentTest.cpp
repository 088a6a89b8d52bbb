#include "practice-server/Player.h"

namespace vx::practice {
namespace {

using testing::Contains;
using testing::Ge;
using testing::Le;
using testing::Not;

/// Tables that play ten times as fast, so that a tournament is over within minutes of the test's clock.
class Tournaments : public ServerTest {
protected:
    PracticeServer fast{clock, {.seed = 7, .speed = 10}};

    /// Lets time pass until the player has been told that code, and gives the content.
    Json awaitFirst(Player& player, const QString& code) {
        for (const auto giveUp = clock.elapsed() + 20min; clock.elapsed() < giveUp; clock.advance(100ms)) {
            if (player.codes().contains(code))
                return player.last(code);
        }
        throw Error("No " + code + " came");
    }
};

TEST_F(Tournaments, AreFilledWithBotsAndPlayedToOneWinnerWhoseFieldIsPaidInFull) {
    for (const QString cup : {"NIUNIU_tournament_1301", "VTRX_tournament_1302"}) {
        SCOPED_TRACE(cup.toStdString());
        Player anna(fast, "anna");
        const Money before = fast.totalMoney();
        const auto registered = clock.elapsed();
        anna.ask({"tournamentRegist", cup, 1});
        EXPECT_THAT(awaitFirst(anna, "tournamentNotice")["tourNoticeCountDownSec"].integer(), Ge(1));
        EXPECT_EQ(awaitFirst(anna, "tournamentStarted").text(), cup);

        const Json table = awaitFirst(anna, "tableJoinSuccess");
        EXPECT_TRUE(table["actorId"].text().startsWith(QString(cup).replace("tournament", "tourTable") + '_'));
        EXPECT_EQ(table["tableInfo"]["creatorActorId"].text(), cup);
        EXPECT_EQ(table["tableInfo"]["currency"].text(), "TOURNAMENT");
        // Nobody leaves a tournament by standing up, and no chips can be bought.
        anna.ask({"quitTableConfig", table["actorId"].text()});
        anna.ask({"regularTableRebuyin", table["actorId"].text(), "100"});
        EXPECT_THAT(anna.codes(), Not(Contains("playerQuit")));

        const Json finish = awaitFirst(anna, "tournamentFinish");
        const int place = finish[0].integer();
        EXPECT_THAT(place, testing::AllOf(Ge(1), Le(12)));
        EXPECT_TRUE(anna.codes().contains("blindUpdate"));
        if (place <= 6) {
            EXPECT_EQ(anna.last("tournamentAward")["finalRank"].integer(), place);
            EXPECT_GT(anna.last("tournamentAward")["award"]["reward"].number(), 0);
        } else {
            EXPECT_THAT(anna.codes(), Not(Contains("tournamentAward")));
        }
        EXPECT_EQ(awaitFirst(anna, "tournamentCompletelyFinish").text(), cup);
        // Twelve minutes at the usual pace, so that a player sees it through from his registration.
        EXPECT_LT(clock.elapsed() - registered, 72s);

        anna.ask({"requestTournamentRegisterList", cup});
        std::vector<int> places;
        double prizes = 0;
        for (const Json& entrant : anna.last("tournamentRegisterList")["registeredPlayerList"].items()) {
            places.push_back(entrant["f"].integer());
            prizes += entrant["a"].number(0);
        }
        std::ranges::sort(places);
        EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        EXPECT_EQ(prizes, 600);
        EXPECT_EQ(fast.totalMoney(), before);

        // The next one is open for registration.
        anna.ask({"requestTournamentInfoForTicket", Account::TICKET_ID});
        QStringList open;
        for (const Json& item : anna.last("tournamentInfoForTicket")["items"].items())
            open << item["actorId"].text();
        EXPECT_THAT(open, Not(Contains(cup)));
    }
}

TEST_F(Tournaments, WaitForAPersonAndStartWithoutHimWhenHeLeavesAgain) {
    const QString cup = "NIUNIU_tournament_1301";
    Player anna(fast, "anna");
    anna.ask({"tournamentRegist", cup, 1});
    anna.ask({"tournamentUnregist", cup});
    clock.advance(2min);
    anna.ask({"observeTournament", cup});
    EXPECT_EQ(anna.last("tournamentLobbyUpdate")["state"].text(), "REGISTERING");
    EXPECT_THAT(anna.codes(), Not(Contains("tournamentStarted")));
}

} // namespace
} // namespace vx::practice
