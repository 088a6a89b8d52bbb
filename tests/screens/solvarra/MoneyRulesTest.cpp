/*
 * Checks the money arithmetic of the table: splitting an amount into chips, sharing winnings over
 * pots, and bounding a bet. The inputs are doubles, some of them inexact, infinite-looking or NaN,
 * while the expected results are whole cents. The two helpers only shorten the cases by turning
 * chips into plain numbers and building a pot in one call.
 */
#include "screens/solvarra/BetOffer.h"
#include "screens/solvarra/Chips.h"

#include <gmock/gmock.h>

namespace vx {

namespace {

using testing::ElementsAre;

std::vector<qint64> chipsOf(double amount) {
    std::vector<qint64> cents;
    // The second argument caps the number of chips, which is what keeps 1e300 from producing an
    // endless pile.
    for (const Cents chip : splitIntoChips(Cents::nearest(amount), 40))
        cents.push_back(chip.count());
    return cents;
}

PotInfoData::PotData pot(int id, double amount, std::vector<int> positions) {
    PotInfoData::PotData data;
    data.potId = id;
    data.potAmount = amount;
    data.positionList = std::move(positions);
    return data;
}

TEST(Chips, AddUpToTheAmountFromTheLargest) {
    EXPECT_THAT(chipsOf(0.1 + 0.2), ElementsAre(10, 10, 10));
    EXPECT_THAT(chipsOf(650.85), ElementsAre(50'000, 10'000, 2'500, 2'500, 50, 10, 10, 10, 5));
    EXPECT_THAT(chipsOf(-5), testing::IsEmpty());
    EXPECT_THAT(chipsOf(1e300), testing::SizeIs(40));
}

TEST(Chips, WinningsAreSharedOverAWinnersPotsToTheCent) {
    // Seat 1 has 1000 cents for three pots, paid as 333 + 334 + 333 so that no cent is lost. Seat
    // 4 has no winnings, seat 5 is in no pot and NO_SEAT is nobody, so none of them gets a share.
    // The pots are given out of order and come back by id.
    const auto shares = shareOutWinnings({pot(2, 10, {1}), pot(0, 10, {1, 3, 4, NO_SEAT}), pot(1, 10, {1, 4})},
                                         {{1, 10}, {3, 4.5}, {5, 99}, {NO_SEAT, 1}});
    EXPECT_THAT(shares, ElementsAre(PotShare{0, 3, Cents(450)}, PotShare{0, 1, Cents(333)}, PotShare{1, 1, Cents(334)},
                                    PotShare{2, 1, Cents(333)}));
}

TEST(BetOffer, NoValueLeavesItsBounds) {
    const BetOffer offer(150, 20, 40);
    EXPECT_EQ(offer.limit(77.777), Cents(7778));
    EXPECT_EQ(offer.limit(39.99), Cents(4000));
    EXPECT_EQ(offer.limit(1e300), Cents(15000));
    EXPECT_EQ(offer.limit(NOT_A_NUMBER), Cents(4000));
    EXPECT_EQ(BetOffer(NOT_A_NUMBER, 20, 40).limit(30), Cents());
    // With only 15 available the upper bound wins over the lower one. The result is neither the 5
    // asked for nor the 20 of the second argument.
    EXPECT_EQ(BetOffer(15, 20, 5).limit(5), Cents(1500));
}

TEST(BetOffer, ComparesInWholeCents) {
    // As doubles 0.1 + 0.2 is slightly more than 0.3, but both are 30 cents, and equal amounts do
    // not count as being able to call.
    EXPECT_FALSE(BetOffer(0.1 + 0.2, 0.3, 0.6).canCall);
    EXPECT_EQ(BetOffer(5, 0.1 + 0.2, 0.3).kindOf(Cents(30)), BetOffer::Kind::Bet);
}

} // namespace

} // namespace vx
