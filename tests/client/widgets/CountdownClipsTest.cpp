/*
 * Checks a clip that turns elapsed time into one of sixty frames and hides when the time is up. It
 * moves by the seconds passed to advanceTime, not by the engine's clock.
 */
#include "client/widgets/CountdownClips.h"

#include "support/EngineTest.h"
#include "support/LayoutNodes.h"

namespace vx {
namespace {

class CountdownClip : public EngineTest {
protected:
    int frameAfter(double seconds) {
        clip->advanceTime(seconds);
        return clip->currentFrame();
    }

    const std::vector<std::vector<nodes::Node>> frames{60, {nodes::bitmap("ring")}};
    const std::shared_ptr<UIAutoTickLabel> clip =
        make<UIAutoTickLabel>(nodes::settingsOf(nodes::clip("timer", frames)));
};

TEST_F(CountdownClip, FollowsItsOwnersTimeAndHidesAtTheEnd) {
    clip->startTick(10);
    clock.advance(5s);
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(frameAfter(2.5), 15);
    // 2.5 of 10 seconds is frame 15, and 9.75 is 58.5, cut to 58. Reaching 10 hides the clip and
    // leaves the frame.
    EXPECT_EQ(frameAfter(7.25), 58);
    EXPECT_TRUE(clip->visible());
    EXPECT_EQ(frameAfter(0.25), 58);
    EXPECT_FALSE(clip->visible());
}

TEST_F(CountdownClip, RunsBackwardsFromItsFirstAdvance) {
    clip->reverseAnimation = true;
    clip->startTick(10);
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(frameAfter(0), 59);
    // A quarter of the way back is 60 - 15 = 45. At time zero the frame is held to the last, 59.
    EXPECT_EQ(frameAfter(2.5), 45);
}

TEST_F(CountdownClip, StoppingKeepsTheFrameAndForgetsTheTime) {
    clip->startTick(10);
    clip->advanceTime(5);
    clip->stopTick();
    EXPECT_EQ(clip->currentFrame(), 30);
    // One second of ten is frame 6: the duration outlived the stop, the five elapsed seconds did
    // not.
    EXPECT_EQ(frameAfter(1), 6);
}

TEST_F(CountdownClip, HidesAtOnceWithoutAUsableDuration) {
    for (const double seconds : {0.0, -3.0, NOT_A_NUMBER}) {
        // The round before has hidden the clip.
        clip->setVisible(true);
        clip->startTick(seconds);
        clip->advanceTime(0.01);
        EXPECT_FALSE(clip->visible()) << seconds;
    }
}

} // namespace
} // namespace vx
