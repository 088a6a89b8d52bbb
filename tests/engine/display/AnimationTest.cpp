/*
 * Puts easing curves, tweens, movie clips and the juggler through runs of time that each test
 * moves on by hand with `clock`. The fixture shares a white card on the stage, a counter of
 * completions and the callback that raises it. A typical test starts an animation, advances the
 * clock part of the way, interferes, advances past the end, and then compares the state and the
 * counter. Where a test expects no pending work on the clock, it proves that a finished or stopped
 * animation no longer asks for frames.
 */
#include "DisplayTest.h"
#include "engine/base/Guard.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Tween.h"

namespace vx {
namespace {

class Animation : public DisplayTest {
protected:
    static Textures frames(int count) {
        Textures textures;
        // Frame n is n + 1 wide, so a clip's width tells which texture it shows: a width of 3
        // means frame 2.
        for (int frame = 0; frame < count; ++frame)
            textures.push_back(Texture::empty(frame + 1, 1));
        return textures;
    }

    std::shared_ptr<Quad> card = addQuad(*stage, {0, 0, 10, 10});
    int completions = 0;
    std::function<void()> complete = [this] { ++completions; };
};

TEST(Eases, RunFromZeroToOneWithTheirOwnMiddle) {
    // QuadOut gives 1 - 0.5 * 0.5 = 0.75 at the middle, and CircOut the root of 1 - 0.25, about
    // 0.866.
    const std::pair<Ease, double> middles[] = {{Ease::Linear, 0.5},
                                               {Ease::QuadOut, 0.75},
                                               {Ease::ExpoIn, 0.03},
                                               {Ease::ExpoOut, 0.97},
                                               {Ease::CircOut, 0.866}};
    for (const auto& [ease, middle] : middles) {
        // The sample lies this close to 0 because CircOut starts steeply: at 1e-9 it has already
        // reached about 4.5e-5, just inside the tolerance.
        EXPECT_NEAR(eased(ease, 1e-9), 0, 1e-4);
        EXPECT_NEAR(eased(ease, 0.5), middle, 1e-3);
        EXPECT_NEAR(eased(ease, 1 - 1e-9), 1, 1e-4);
    }
}

TEST_F(Animation, ATweenReadsItsStartAfterTheDelayEndsExactlyAndThenAsksForNoFrames) {
    const Tween move = tween(lifetime, *card, 1s).x(200.1).alpha(0).delay(500ms).then(complete);
    clock.advance(400ms);
    // This moves the card during the delay. At 1010 ms the tween is about halfway, near 150 if it
    // starts from 100.1, but near 100 if it had read its start when it was made.
    card->setX(100.1);
    clock.advance(610ms);
    EXPECT_NEAR(card->x(), 150, 1);
    EXPECT_TRUE(move.isActive());

    clock.advance(510ms);
    // Compared without tolerance: the last step has to set the target itself, not a sum that comes
    // close to it.
    EXPECT_EQ(card->x(), 200.1);
    EXPECT_EQ(card->alpha(), 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.isActive());
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(Animation, AStreamedClipDrawsEachFrameAndKeepsThePixelsOfNoneThatHasPassed) {
    Textures files;
    // The colour is the frame's number plus one, so a single pixel tells which frame was drawn.
    for (Rgb color = 1; color <= 8; ++color)
        files.push_back(Texture::fromPng(toPng(filled(4, 4, color))));
    const auto clip = stage->add<MovieClip>(files);
    clip->streamFrames();
    // The order covers a step forward, a jump ahead and a jump back.
    for (const int frame : {0, 1, 7, 2}) {
        clip->setCurrentFrame(frame);
        EXPECT_EQ(colorAt(2, 2), Rgb(frame + 1));
        EXPECT_FALSE(files[frame]->page()->isDecoded());
    }

    // A weak pointer does not keep the page alive, so it expires only if nobody else holds the
    // page once frame 3 is set.
    const std::weak_ptr<const TexturePage> passed = clip->texture()->page();
    clip->setCurrentFrame(3);
    EXPECT_TRUE(passed.expired());
}

TEST_F(Animation, AKilledTweenStopsWhereItIsWithoutCallingBack) {
    Lifetime owner;
    Tween move;
    // `owner` has ended by the fourth round, yet a tween started with it there must still run to
    // the middle. Ending the card's own lifetime comes last.
    const std::function<void()> killers[] = {[&] { move.kill(); }, [&] { killTweensOf(*card); }, [&] { owner.end(); },
                                             [&] { card->lifetime().end(); }};
    for (const auto& kill : killers) {
        card->setX(0);
        move = tween(owner, *card, 1s).x(100).then(complete);
        // Thirty frames take a tween of one second halfway, to about 50. The second that follows
        // would finish it if it were still running.
        clock.advanceFrames(30);
        kill();
        EXPECT_FALSE(move.isActive());
        clock.advance(1s);
        EXPECT_NEAR(card->x(), 50, 2);
    }
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(Animation, ATweenDoesNotOutliveItsTarget) {
    tween(lifetime, *card, 1s).x(100).then(complete);
    card->removeFromParent();
    // The stage and the fixture both hold the card, so both references have to go before the tween
    // can lose its target.
    card.reset();
    collectGarbage();
    clock.advance(2s);
    EXPECT_EQ(completions, 0);
}

TEST_F(Animation, ANewerTweenTakesOverOnlyThePropertiesThatItShares) {
    tween(lifetime, *card, 2s).position({100, 100}).then(complete);
    clock.advance(500ms);
    // Only x changes hands. The older tween still brings y to 100 and reports its own completion,
    // which is the one counted, as the newer tween has no callback.
    tween(lifetime, *card, 500ms).x(-50);
    clock.advance(2s);
    EXPECT_EQ(card->position(), QPointF(-50, 100));
    EXPECT_EQ(completions, 1);
}

TEST_F(Animation, TweensChainAndDriveFramesAndPlainValues) {
    const auto clip = make<MovieClip>(frames(11));
    double percentage = 0;
    tween(lifetime, *clip, 1s).frame(10).then([&] {
        tween(lifetime, 0s).value(0, 0.7, [&](double value) { percentage = value; });
    });
    // At 560 ms the frame is about 5.6, and 5 is expected, so fractions are cut off and not
    // rounded.
    clock.advance(560ms);
    EXPECT_EQ(clip->currentFrame(), 5);
    clock.advance(1s);
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_EQ(percentage, 0.7);
}

TEST_F(Animation, TheJugglerPlaysAClipOnceAFrameUntilItIsRemovedOrGone) {
    auto clip = make<MovieClip>(frames(10));
    Juggler::Obj().add(*clip);
    // Adding the clip again must not make it advance twice a frame.
    Juggler::Obj().add(*clip);
    clock.advanceFrames(24);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->width(), 3);

    Juggler::Obj().remove(*clip);
    clock.advanceFrames(4);
    EXPECT_EQ(clip->currentFrame(), 2);

    Juggler::Obj().add(*clip);
    // The clip is still in the juggler here, which must neither keep it alive nor go on asking for
    // frames.
    clip.reset();
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(Animation, AClipThatDoesNotLoopRestsOnItsLastFrame) {
    const auto clip = make<MovieClip>(frames(3));
    clip->setLoop(false);
    clip->completed.connect(lifetime, complete);
    clip->advanceTime(5);
    // The second call finds the clip already at rest and must not report completion again.
    clip->advanceTime(5);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(completions, 1);

    clip->setCurrentFrame(-4);
    EXPECT_EQ(clip->currentFrame(), 0);
}

} // namespace
} // namespace vx
