/*
 * Checks the game rules on hand-made cases: card splits and their payouts, tile groups, pots and a
 * betting round. In the Niuniu cases a card is its suit times 100 plus its rank, and ranks above
 * 10 count as 10 in sums. The betting test carries state from step to step, in seats whose chips
 * the round changes.
 */
#include "practice-server/rules/Niuniu.h"
#include "practice-server/rules/Pots.h"
#include "practice-server/rules/Solvarra.h"
#include "practice-server/tables/BettingRound.h"

#include <gmock/gmock.h>

namespace vx::practice {
namespace {

using testing::ElementsAre;

TEST(NiuniuRules, FindsTheNiuAndItsPayout) {
    struct Case {
        Pieces hand;
        int niu;
        int payout;
    };
    // In {103, 204, 101, 402, 107}, 1 + 2 + 7 make 10 and the other two leave 3 + 4 = 7. In the
    // last hand three tens make 30 and 1 + 9 give a niu of 10, which pays 3.
    for (const Case& each : std::vector<Case>{
             {{101, 201, 301, 401, 102}, 0, 1},
             {{101, 213, 312, 411, 110}, 1, 1},
             {{103, 204, 101, 402, 107}, 7, 1},
             {{104, 204, 305, 405, 113}, 8, 2},
             {{109, 209, 309, 402, 113}, 9, 2},
             {{301, 113, 209, 212, 110}, 10, 3},
         }) {
        const niuniu::Split split = niuniu::bestSplit(each.hand);
        EXPECT_EQ(split.niu(), each.niu) << testing::PrintToString(each.hand);
        EXPECT_EQ(niuniu::payout(split.niu()), each.payout);
        EXPECT_EQ(niuniu::isNiuOf(split, each.hand), each.niu > 0);
    }
}

TEST(NiuniuRules, RanksByNiuThenHighestRankThenSuit) {
    // The steps go from niu 0 to 3, from a queen to a king, from suit 1 to suit 3 on the king, and
    // from niu 3 to 4 although the highest card is then a 7.
    const std::vector<niuniu::Split> rising{
        {{413, 412, 401}, {402, 404}}, {{410, 211, 412}, {101, 102}}, {{110, 111, 113}, {401, 402}},
        {{210, 311, 313}, {201, 202}}, {{101, 102, 107}, {201, 203}},
    };
    for (std::size_t index = 1; index < rising.size(); ++index) {
        EXPECT_TRUE(niuniu::beats(rising[index], rising[index - 1])) << index;
        EXPECT_FALSE(niuniu::beats(rising[index - 1], rising[index])) << index;
    }
}

TEST(NiuniuRules, AChoiceMustUseTheCardsThatWereDealt) {
    const Pieces hand{110, 210, 103, 207, 305};
    // 7 + 3 + 10 make 20, a proper group. The refused choices use 110 twice, put two cards where
    // three belong, and offer a group that sums to 23.
    EXPECT_TRUE(niuniu::isNiuOf({{207, 103, 210}, {110, 305}}, hand));
    EXPECT_FALSE(niuniu::isNiuOf({{110, 110, 210}, {103, 207}}, hand));
    EXPECT_FALSE(niuniu::isNiuOf({{110, 210}, {103, 207, 305}}, hand));
    EXPECT_FALSE(niuniu::isNiuOf({{110, 210, 103}, {207, 305}}, hand));
}

TEST(SolvarraRules, ScoresTheBestGroups) {
    const std::vector<std::pair<Pieces, int>> cases{
        {{11, 14, 17, 22, 25, 38, 41}, 0}, {{18, 19, 21, 41, 42, 43, 35}, 0}, {{11, 11, 12, 13, 25, 25, 25}, 9},
        {{19, 21, 51, 35, 41, 43, 45}, 2}, {{18, 19, 51, 45, 45, 31, 35}, 6}, {{51, 51, 11, 11, 29, 29, 47}, 10},
    };
    for (const auto& [hand, score] : cases) {
        const solvarra::Arrangement arrangement = solvarra::arrange(hand);
        EXPECT_EQ(arrangement.score, score) << testing::PrintToString(hand);
        Pieces shown;
        for (const Pieces& group : arrangement.groups)
            shown.insert(shown.end(), group.begin(), group.end());
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(hand));
    }
    EXPECT_EQ(solvarra::bestDiscard({51, 51, 51, 51, 45, 45, 45, 45}), 45);
    EXPECT_EQ(solvarra::bestDiscard({11, 45, 45, 45, 46, 46, 46, 27}), 27);
}

TEST(Pots, EachAllInPlaysOnlyForWhatItMatched) {
    // The lowest live stake, 30, taken from all five gives 150. The level of 60 adds 30 + 20 + 30
    // + 30 = 110, and the last one 40 + 40 = 80. The folded 50 goes into the pots but forms no
    // level and wins nothing.
    EXPECT_THAT(formPots({{0, 100}, {1, 30}, {2, 50, true}, {4, 100}, {5, 60}}),
                ElementsAre(Pot{150, {0, 1, 4, 5}}, Pot{110, {0, 4, 5}}, Pot{80, {0, 4}}));
    EXPECT_THAT(formPots({{0, 20}, {1, 70, true}, {2, 70, true}}), ElementsAre(Pot{160, {0}}));
    EXPECT_THAT(shareOut(101, 3), ElementsAre(34, 34, 33));
}

TEST(Betting, ARaiseReopensTheRoundAndWhatNobodyCallsGoesBack) {
    Account account(1, Account::Kind::Bot, "bot");
    Seat first(account, 0, Wallet::Cash);
    Seat small(account, 1, Wallet::Cash);
    Seat big(account, 2, Wallet::Cash);
    first.chips = 25;
    small.chips = big.chips = 1000;
    BettingRound round({&first, &small, &big}, 10);
    round.postBlind(small, 5, BettingRound::Move::SmallBlind);
    round.postBlind(big, 10, BettingRound::Move::BigBlind);

    // Calling costs 10, raising at least 20, and the stack is 25. So 0 and 9 are too little, 19
    // lies between a call and a raise, and 26 is more than the seat has.
    for (const Money amount : {0, 9, 19, 26})
        EXPECT_FALSE(round.allows(first, amount)) << amount;
    round.bet(first, 10);
    round.bet(small, 5);
    ASSERT_EQ(round.whoseTurn(), &big);
    round.bet(big, 40);

    ASSERT_EQ(round.whoseTurn(), &first);
    EXPECT_TRUE(round.allows(first, 15));
    round.bet(first, 15);
    ASSERT_EQ(round.whoseTurn(), &small);
    // Small has 10 in against 50 and the last raise was 40, so the lowest raise brings it to 90
    // and costs 80.
    EXPECT_EQ(round.lowestRaise(small), 80);
    small.folded = true;

    EXPECT_EQ(round.whoseTurn(), nullptr);
    // Big put in 50, of which first, all in, matched 25. The other 25 goes back: 1000 - 50 + 25 =
    // 975.
    EXPECT_EQ(round.refundUncalled().value().amount, 25);
    EXPECT_EQ(big.chips, 975);
}

} // namespace
} // namespace vx::practice
