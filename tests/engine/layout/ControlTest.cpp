/*
 * Drives a button and a slider through pointer input on a stage and checks where they end up and
 * what they report. The button changes its frame and size while it is held and counts taps; the
 * slider moves its content within a range as the finger drags over an area. Animated moves run on
 * a clock that the tests advance by hand, so they finish without waiting.
 */
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/layout/UIBaseSlider.h"
#include "engine/layout/UIButton.h"
#include "support/EngineTest.h"
#include "support/LayoutNodes.h"

namespace vx {
namespace {

using namespace nodes;

class Buttons : public EngineTest {
protected:
    Buttons() {
        button->setPosition(10, 10);
        button->clickTap.connect(lifetime, [this] { ++taps; });
    }

    std::shared_ptr<Stage> stage = make<Stage>();
    std::shared_ptr<UIButton> button = stage->add<UIButton>(settingsOf(clip("B", {{bitmap("up")}, {bitmap("down")}})));
    int taps = 0;
};

TEST_F(Buttons, ShrinkWhilePressedAndTapWhereverTheTouchEnds) {
    stage->pointerDown({20, 20});
    EXPECT_EQ(button->currentFrame(), UIButton::DOWN);
    // At 0.9 the 100 by 40 button measures 90 by 36. It moves in by 2.25 and 0.9, less than half
    // of the 10 and 4 it lost, so it does not shrink about its centre.
    EXPECT_EQ(button->bounds(), QRectF(12.25, 10.9, 90, 36));

    // A position set during the press counts as the unpressed one: the release must end at exactly
    // 50, without the offset of the pressed state.
    button->setX(50);
    stage->pointerUp({900, 700});
    EXPECT_EQ(button->currentFrame(), UIButton::UP);
    EXPECT_EQ(button->bounds(), QRectF(50, 10, 100, 40));
    EXPECT_EQ(taps, 1);
}

TEST_F(Buttons, DisabledDuringAPressComeBackUpWithoutATap) {
    stage->pointerDown({20, 20});
    button->setEnabled(false);
    stage->pointerUp({20, 20});
    stage->pointerDown({20, 20});
    // Checked during the second press, so it covers both the return to full size and the disabled
    // button ignoring a new touch.
    EXPECT_EQ(button->bounds(), QRectF(10, 10, 100, 40));
    stage->pointerUp({20, 20});
    EXPECT_EQ(taps, 0);
}

class Sliders : public EngineTest {
protected:
    // The range follows from the sizes: 1000 of content in a view of 400 can move up by 600.
    Sliders() { slider->initSlider(*area, *content, UIBaseSlider::VERTICAL, -600, 0); }

    std::shared_ptr<Stage> stage = make<Stage>();
    std::shared_ptr<Quad> area = stage->add<Quad>(400, 400);
    std::shared_ptr<Quad> content = make<Quad>(400, 1000);
    std::shared_ptr<UIBaseSlider> slider = make<UIBaseSlider>();
};

TEST_F(Sliders, FollowTheFingerAndStopAtTheEnds) {
    stage->pointerDown({10, 300});
    stage->pointerMove({10, 250});
    EXPECT_DOUBLE_EQ(slider->value(), -50);
    stage->pointerMove({10, -900});
    EXPECT_EQ(content->y(), -600);
}

TEST_F(Sliders, ADragThatComesToRestIsStillADrag) {
    stage->pointerDown({10, 300});
    stage->pointerMove({10, 297});
    EXPECT_FALSE(slider->isTouchToScroll());
    // Each move is a single pixel, so the drag has to be recognised by the distance from its start
    // and not by the size of the latest step.
    for (int y = 296; y > 280; --y)
        stage->pointerMove({10, double(y)});
    EXPECT_TRUE(slider->isTouchToScroll());
    stage->pointerUp({10, 281});
    EXPECT_FALSE(slider->isTouchToScroll());
}

TEST_F(Sliders, StepsSnapFirstAndStopAtTheEnds) {
    std::vector<double> announced;
    slider->onTouchEndedChange.connect(lifetime, [&](double value) { announced.push_back(std::round(value)); });
    slider->setMinimum(0);
    slider->setMaximum(100);
    slider->setTotalSteps(10);
    slider->setValue(34);
    // A step is 10. The value 34 snaps to 30 and goes up to 40; seven steps down would be -30 and
    // stop at 0; twenty up would be 200 and stop at 100.
    for (const int delta : {1, -7, 20})
        slider->changeStep(delta);
    EXPECT_THAT(announced, testing::ElementsAre(40, 0, 100));
}

TEST_F(Sliders, AnAnimatedMoveTakesNoTouchUntilItEnds) {
    bool arrived = false;
    // The 0 means the lower end of the range and not a y, which is why the content lands at -600.
    slider->forceMoveTo(0, true, [&] { arrived = true; });
    EXPECT_FALSE(slider->Enabled());
    clock.advance(600ms);
    EXPECT_TRUE(arrived && slider->Enabled());
    EXPECT_EQ(content->y(), -600);
}

TEST_F(Sliders, BounceBackFromBeyondTheEnd) {
    slider->setNeedBounceAnimation(true);
    stage->pointerDown({10, 10});
    stage->pointerMove({10, 300});
    // The finger goes 290 past the end, but the content follows by just 70 until the release lets
    // it return.
    EXPECT_DOUBLE_EQ(content->y(), 70);
    stage->pointerUp({10, 300});
    clock.advance(600ms);
    EXPECT_EQ(content->y(), 0);
}

} // namespace
} // namespace vx
