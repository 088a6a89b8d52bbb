/*
 * Plays many random hands against a practice server on a simulated clock and checks that no money
 * appears or vanishes. Two gamblers act each second, while an observer rebuilds the stacks and
 * pots from the messages alone and compares them with the figures the server sends. The server's
 * own total must stay fixed as well, so an error shows up either in the messages or in the
 * accounts. The seed decides the whole course, which makes a failure repeatable.
 */
#include "practice-server/Player.h"

namespace vx::practice {
namespace {

Money cents(const Json& amount) {
    // Rounds, because amounts arrive as decimal fractions: 0.29 * 100 is slightly below 29 and
    // would be cut to 28.
    return std::llround(amount.number() * 100);
}

/// Plays at random, and now and then dozes, sits out, walks off or loses its connection in mid-hand.
class Gambler : public Player {
public:
    Gambler(PracticeServer& server, const char* name, QString table, std::uint64_t seed)
        : Player(server, name), table(std::move(table)), random(seed) {}

    void play() {
        if (!session) {
            if (random.percent(20))
                connect();
            return;
        }
        // The inbox is emptied before the walk, so messages that arrive through the answers wait
        // for the next turn and none is handled twice.
        for (const Json& envelope : std::exchange(inbox, {}))
            react(envelope["messageCode"].text(), envelope["messageContent"]);

        // Values from 40 up do nothing, so most turns only answer messages. A join brings 20.00 to
        // 60.00 and passes a number from -1 to 6: whim 8 gives -1 and whim 15 gives 6.
        const int whim = random.between(0, 400);
        if (whim == 0)
            cutConnection();
        else if (whim == 1)
            ask({"quitTableConfig", table});
        else if (whim == 2)
            ask({"awayMessage", table});
        else if (whim < 6)
            ask({whim == 3 ? "unmuckCard" : "muckCard", table});
        else if (whim < 40)
            ask({"joinRegularTable", table, numberText(random.between(2'000, 6'000) / 100.0), whim % 8 - 1, ""});
    }

private:
    void react(const QString& code, const Json& content) {
        // Tested before the random silence below, so the gambler always buys in again and returns;
        // otherwise he could stay out for good.
        if (code == "playerSitout" && content.integer() == id) {
            ask({"regularTableRebuyin", table, "20"});
            ask({"backMessage", table});
        } else if (random.percent(10)) {
            // One message in ten gets no answer, which leaves the server to go on without him.
            return;
        } else if (code == "snatchDealerNotice") {
            ask({"snatchDealerIn", table, random.percent(50) ? "dealer" : "reject"});
        } else if (code == "multiBetList") {
            ask({"multiBetIn", table, content.size()});
        } else if (code == "chooseCardNotice") {
            ask({"suggestCardIn", table});
        } else if (code == "drawNotice") {
            ask({"discardIn", table, content[0]["value"].integer()});
        } else if (code == "betNotice" && content[0].integer() == id) {
            ask({"betIn", table, content[random.percent(70) ? 2 : 3].text()});
        }
    }

    QString table;
    Random random;
};

/// Watches a table and keeps every stack from the messages alone, as a client does.
class Bookkeeper : public Player {
public:
    Bookkeeper(PracticeServer& server, const QString& table) : Player(server, "bookkeeper") {
        ask({"observeTable", table});
    }

    void audit() {
        for (const Json& envelope : std::exchange(inbox, {}))
            book(envelope["messageCode"].text(), envelope["messageContent"]);
    }

    int hands = 0;
    int mostPots = 0;

private:
    void book(const QString& code, const Json& content) {
        if (code == "tableUpdate") {
            for (const auto& [position, player] : content["seatedPlayersMap"].members())
                stacks[player["userId"].integer()] = cents(player["chips"]);
        } else if (code == "playerJoinTable") {
            stacks[content[0]["userId"].integer()] = cents(content[0]["chips"]);
        } else if (code == "playerRebuy") {
            stacks[content[0].integer()] += cents(content[1]);
        } else if (code == "playerChips") {
            // Changes nothing and only compares. A user not seen before counts as 0.
            for (const auto& [user, chips] : content.members())
                EXPECT_EQ(stacks[user.toInt()], cents(chips));
        } else if (code == "blindBet") {
            for (const auto& [user, blind] : content.members())
                stake(user.toInt(), cents(blind["blindValue"]));
        } else if (code == "betBroadCast" && content.isArray()) {
            stake(content[0].integer(), cents(content[1]));
        } else if (code == "returnMoney") {
            // Here the amount comes first and the user second, the reverse of a bet. The negative
            // stake moves money from the pots back to the stack.
            stake(content[1].integer(), -cents(content[0]));
        } else if (code == "potInfo") {
            checkPots(content["potList"]);
        } else if (code == "gameFinish") {
            settle(content);
        }
    }

    void stake(int user, Money amount) {
        // What leaves a stack enters the pots: from 2000, a stake of 500 leaves 1500 and 500, and
        // a return of 200 makes them 1700 and 300.
        inPots += amount;
        EXPECT_GE(stacks[user] -= amount, 0);
    }

    void checkPots(const Json& pots) {
        Money sum = 0;
        for (const Json& pot : pots.items())
            sum += cents(pot["potAmount"]);
        EXPECT_EQ(sum, inPots);
        mostPots = std::max(mostPots, pots.size());
    }

    void settle(const Json& results) {
        Money net = 0;
        for (const Json& result : results.items()) {
            Money& stack = stacks[result["userId"].integer()];
            // With handTiles the stakes have already left the stack, so only the winnings are
            // added: 2000 less a stake of 500, plus 1000 from the pot, is 2500. Without them the
            // net result is added, here 2000 + 500.
            stack += cents(result[result["handTiles"].exists() ? "winFromPot" : "winLoseAmount"]);
            EXPECT_EQ(stack, cents(result["endChips"]));
            EXPECT_GE(stack, 0);
            net += cents(result["winLoseAmount"]);
        }
        EXPECT_EQ(net, 0);
        inPots = 0;
        ++hands;
    }

    std::map<int, Money> stacks;
    Money inPots = 0;
};

class Conservation : public ServerTest {
protected:
    /// Returns the most pots that one hand had.
    int playHands(const QString& table, std::uint64_t seed) {
        PracticeServer seeded(clock, {.seed = seed});
        // Made before the gamblers, so that it sees them join. The server comes before all players
        // and so outlives them.
        Bookkeeper bookkeeper(seeded, table);
        Gambler anna(seeded, "anna", table, seed + 100);
        Gambler boris(seeded, "boris", table, seed + 200);
        const Money total = seeded.totalMoney();
        const auto giveUp = clock.elapsed() + HANDS * 3min;

        // A failure ends the loop, and that includes the stall check below, which allows three
        // simulated minutes a hand. Without it a table that stands still would never finish.
        while (bookkeeper.hands < HANDS && !HasFailure()) {
            anna.play();
            boris.play();
            clock.advance(1s);
            bookkeeper.audit();
            EXPECT_EQ(seeded.totalMoney(), total) << "seed " << seed;
            EXPECT_LT(clock.elapsed(), giveUp) << "the table has stalled, seed " << seed;
        }
        return bookkeeper.mostPots;
    }

    static constexpr int HANDS = 100;
};

TEST_F(Conservation, OfChipsInNiuniu) {
    for (const int seed : {1, 2, 3})
        playHands(NIUNIU_CASH, seed);
}

TEST_F(Conservation, OfChipsInSolvarra) {
    int mostPots = 0;
    for (const int seed : {1, 2, 3})
        mostPots = std::max(mostPots, playHands(SOLVARRA_CASH, seed));
    // At least one hand must have had more than one pot, or the pot sums would have been tested
    // only in the simple case.
    EXPECT_THAT(mostPots, testing::AllOf(testing::Ge(2), testing::Le(5)));
}

TEST_F(Conservation, ASeedFixesTheHandAndTheSpeedHurriesIt) {
    const auto firstHand = [this](std::uint64_t seed, double speed) {
        PracticeServer seeded(clock, {seed, speed});
        Player watcher(seeded, "watcher");
        watcher.ask({"observeTable", NIUNIU_CASH});
        // The wait shrinks with the speed: 2.5 seconds at 10 and 1.25 at 20. No gambler sits here,
        // so the hand depends on the server alone.
        clock.advance(25s / speed);
        return watcher.last("gameFinish");
    };
    // Makes sure that a hand did finish, since two absent results might compare equal.
    ASSERT_TRUE(firstHand(5, 10).exists());
    EXPECT_EQ(firstHand(5, 10), firstHand(5, 20));
    EXPECT_NE(firstHand(5, 10), firstHand(6, 10));
}

} // namespace
} // namespace vx::practice
