#include "practice-server/Player.h"

namespace vx::practice {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::Not;

/// A person and a bot for each of the other faces, since any two of them may meet at the last table.
constexpr int FIELD = Account::BUILT_IN_AVATARS;

/// Tables that play ten times as fast, so that a tournament is over within minutes of the test's clock.
class Tournaments : public ServerTest {
protected:
    PracticeServer fast{clock, {.seed = 7, .speed = 10}};

    static QDateTime startOf(const Json& tournament) {
        return QDateTime::fromString(tournament["startTime"][0].text(), Qt::ISODateWithMs);
    }

    /// The tournaments of the Niuniu tournament room, with their states, as a visitor gets them.
    static QStringList listed(Player& visitor) {
        visitor.ask({"joinRoomCategory", "NIUNIU_room7"});
        QStringList tournaments;
        for (const Json& item : visitor.last("tableListOut")["items"].items())
            tournaments << item["actorId"].text() + ' ' + item["state"].text();
        return tournaments;
    }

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
        EXPECT_THAT(place, testing::AllOf(Ge(1), Le(FIELD)));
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
            prizes += entrant["a"]["reward"].number(0);
            EXPECT_EQ(entrant["a"].exists(), entrant["f"].integer() <= 6);
        }
        std::ranges::sort(places);
        EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ(prizes, FIELD * 50);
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

TEST_F(Tournaments, TellTheirWatchersTheRealStartEachTimeItMovesAndWhenItComes) {
    const QString cup = "NIUNIU_tournament_1301";
    Player popup(fast, "bob");
    Player room(fast, "cara");
    popup.ask({"observeTournament", cup});
    room.ask({"joinRoomCategory", "NIUNIU_room7"});
    const QDateTime planned = startOf(popup.last("tournamentLobbyUpdate"));
    EXPECT_GT(planned, clock.now());

    // Nobody has registered by then, so it is put off.
    const Json putOff = await(popup, "tournamentLobbyUpdate");
    EXPECT_LE(std::abs(clock.now().msecsTo(planned)), 100);
    EXPECT_EQ(putOff["state"].text(), "REGISTERING");
    EXPECT_GT(startOf(putOff), planned);
    EXPECT_EQ(startOf(room.last("tournamentLobbyUpdate")), startOf(putOff));

    // A registration brings it forward, and it starts then.
    Player anna(fast, "anna");
    anna.ask({"tournamentRegist", cup, 1});
    const QDateTime soon = startOf(popup.last("tournamentLobbyUpdate"));
    EXPECT_LT(soon, startOf(putOff));
    EXPECT_EQ(startOf(room.last("tournamentLobbyUpdate")), soon);
    awaitFirst(anna, "tournamentStarted");
    EXPECT_LE(std::abs(clock.now().msecsTo(soon)), 100);
    EXPECT_EQ(popup.last("tournamentLobbyUpdate")["state"].text(), "RUNNING");
    EXPECT_EQ(startOf(popup.last("tournamentLobbyUpdate")), soon);

    // Who has closed the popup is told no more.
    popup.ask({"quitObserveTournament", cup});
    popup.ask({"observeTournament", "VTRX_tournament_1302"});
    popup.ask({"quitObserveTournament", "VTRX_tournament_1302"});
    const auto updates = popup.codes().count("tournamentLobbyUpdate");
    clock.advance(5min);
    EXPECT_EQ(popup.codes().count("tournamentLobbyUpdate"), updates);
}

TEST_F(Tournaments, StayListedWithTheirRankingForAWhileBesideTheNextOne) {
    const QString cup = "NIUNIU_tournament_1301";
    const QString next = "NIUNIU_tournament_1303";
    Player anna(fast, "anna");
    anna.ask({"joinRoomCategory", "NIUNIU_room7"});
    anna.ask({"tournamentRegist", cup, 1});
    awaitFirst(anna, "tournamentCompletelyFinish");
    EXPECT_EQ(anna.last("tournamentLobbyUpdate")["state"].text(), "FINISHED");
    EXPECT_EQ(anna.last("tableCreate")["actorId"].text(), next);
    EXPECT_THAT(anna.codes(), Not(Contains("tableRemove")));
    EXPECT_THAT(listed(anna), ElementsAre(cup + " FINISHED", next + " REGISTERING"));
    anna.ask({"requestTournamentRegisterList", cup});
    EXPECT_EQ(anna.last("tournamentRegisterList")["registeredPlayerList"].size(), FIELD);

    clock.advance(5min);
    EXPECT_EQ(anna.last("tableRemove")["actorId"].text(), cup);
    EXPECT_THAT(listed(anna), ElementsAre(next + " REGISTERING"));
}

TEST_F(Tournaments, RaiseATablesBlindsWithItsNextHand) {
    // A level that rises in mid-hand must leave no Niuniu dealer short of the least bet, whatever the luck.
    for (const std::uint64_t seed : {1, 6, 7, 12}) {
        SCOPED_TRACE(seed);
        PracticeServer server{clock, {.seed = seed, .speed = 10}};
        Player anna(server, "anna");
        anna.ask({"tournamentRegist", "NIUNIU_tournament_1301", 1});
        awaitFirst(anna, "tournamentCompletelyFinish");
        for (const Json& envelope : anna.inbox) {
            if (envelope["messageCode"].text() == "multiBetList") {
                EXPECT_GT(envelope["messageContent"].size(), 0);
            }
        }
    }
}

} // namespace
} // namespace vx::practice
