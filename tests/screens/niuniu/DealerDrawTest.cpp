/*
 * Checks how the time the server allows for drawing a dealer is divided up. The parts have to add
 * up to the whole time, and input that permits no draw has to give zero durations.
 */
#include "screens/niuniu/NNDealerDraw.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(DealerDrawTiming, TheDrawFillsTheServersTimeWithFewerRoundsForMoreBidders) {
    for (const auto& [bidders, rounds] : std::map<int, int>{{1, 3}, {2, 3}, {3, 2}, {4, 2}, {5, 1}, {6, 1}}) {
        for (const double seconds : {2, 10}) {
            const auto timing = DealerDrawTiming::of(seconds, bidders, bidders);
            EXPECT_EQ(timing.rounds, rounds);
            EXPECT_LE(timing.finalBlink, 1.5s);
            // For two bidders and ten seconds, six seat steps plus the final blink and POOF must
            // make ten seconds. The tolerance only absorbs floating-point error.
            EXPECT_NEAR((timing.perSeat * bidders * rounds + timing.finalBlink + timing.POOF).count(), seconds, 1e-9);
        }
    }
}

TEST(DealerDrawTiming, WithoutTimeOrBiddersNoRoundRuns) {
    // NaN fails every ordered comparison, so it needs a case of its own beside zero and negative
    // time.
    for (const double seconds : {0.0, -4.0, NOT_A_NUMBER}) {
        EXPECT_EQ(DealerDrawTiming::of(seconds, 2, 2).perSeat, 0s);
        EXPECT_EQ(DealerDrawTiming::of(seconds, 2, 2).finalBlink, 0s);
    }
    EXPECT_EQ(DealerDrawTiming::of(2, 0, 0).perSeat, 0s);
}

} // namespace
} // namespace vx
