/*
 * Sends pointer input to a stage and checks which object is hit and which signals follow. The quad
 * is what the pointer meets, but the signals are heard on its parent, the button, so the touches
 * have to bubble up. The signal set on the button turns them into began, moved, ended and tap, and
 * the tests read their order from one shared list. A press belongs to the object on which it began
 * until it is released, cancelled or taken away.
 */
#include "DisplayTest.h"
#include "engine/base/Guard.h"
#include "engine/display/Shape.h"
#include "engine/display/UIInteractiveObjectSignalSet.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touching : public DisplayTest {
protected:
    void SetUp() override {
        // Connected before a test adds listeners of its own, and noted by name so that one
        // comparison covers both the order and the absence of signals.
        note(signalSet->hover, "hover");
        note(signalSet->mouseDownTouchBegan, "began");
        note(signalSet->mouseTouchMoved, "moved");
        note(signalSet->mouseUpTouchEnded, "ended");
        note(signalSet->clickTap, "tap");
    }
    void note(UIInteractiveObjectSignalSet::TouchSignal& signal, const QString& name) {
        signal.connect(lifetime, [this, name] { heard << name; });
    }

    // The quad covers 10 to 50 both ways, so this point is on the button and the next one is on
    // the bare stage.
    static constexpr QPointF ON{20, 20};
    static constexpr QPointF OFF{150, 150};

    std::shared_ptr<Sprite> panel = stage->add<Sprite>();
    std::shared_ptr<Sprite> button = panel->add<Sprite>();
    std::shared_ptr<Quad> face = addQuad(*button, {10, 10, 40, 40});
    std::unique_ptr<UIInteractiveObjectSignalSet> signalSet = std::make_unique<UIInteractiveObjectSignalSet>(*button);
    QStringList heard;
};

TEST_F(Touching, TheTopMostVisibleTouchableObjectIsHit) {
    const auto cover = addQuad(*stage, {0, 0, 30, 30});
    // Being invisible through alpha does not stop a hit, unlike setVisible(false) below.
    cover->setAlpha(0);
    EXPECT_EQ(stage->hitTest(ON), cover.get());
    cover->setTouchable(false);
    EXPECT_EQ(stage->hitTest(ON), face.get());
    // A scale of 0 leaves no area and no inverse matrix to take the point back into the panel, so
    // the hit falls through to the stage.
    panel->setScaleX(0);
    EXPECT_EQ(stage->hitTest(ON), stage.get());
    panel->setScaleX(1);
    panel->setVisible(false);
    EXPECT_EQ(stage->hitTest(ON), stage.get());
}

TEST_F(Touching, AMaskLimitsHitsAndIsNotHitItself) {
    const auto mask = stage->add<Shape>();
    mask->drawCircle(30, 30, 20);
    mask->drawRectangle(30, 10, 100, 40);
    panel->setMask(mask);

    // A point inside both figures counts as inside, so overlaps must not cancel out as they do
    // under the even-odd rule.
    EXPECT_EQ(stage->hitTest({35, 30}), face.get()) << "where the two figures overlap";
    // This is inside the quad, but about 27 from the middle of a circle with radius 20.
    EXPECT_EQ(stage->hitTest({11, 11}), stage.get());
    EXPECT_EQ(stage->hitTest({100, 30}), stage.get());
}

TEST_F(Touching, ATouchStaysWithTheObjectOnWhichItBegan) {
    panel->setScale(2);
    QPointF movement;
    signalSet->mouseTouchMoved.connect(lifetime, [&](const UIInteractiveEvent& event) {
        EXPECT_EQ(event.target, button.get());
        movement = event.touchMouseEvent.movement(*button);
    });

    stage->pointerMove({30, 30});
    stage->pointerDown({30, 30});
    // A move to the same place is not announced, which is why "moved" appears once.
    stage->pointerMove({30, 30});
    stage->pointerMove(OFF);
    stage->pointerUp(OFF);
    EXPECT_THAT(heard, ElementsAre("hover", "began", "moved", "ended", "tap"));
    // The movement is measured in the button's own units: 120 pixels on the stage are 60 under a
    // panel scaled by 2.
    EXPECT_EQ(movement, QPointF(60, 60));

    heard.clear();
    // This press belongs to the stage, so passing over the button and letting go there gives it
    // nothing, not even a hover.
    stage->pointerDown(OFF);
    stage->pointerMove({30, 30});
    stage->pointerUp({30, 30});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Touching, ATouchBubblesChildFirstAlsoWhenItsTargetIsReplaced) {
    panel->touched.connect(lifetime, [&] { heard << "panel"; });
    signalSet->mouseDownTouchBegan.connect(lifetime, [&] {
        // The quad that was hit is gone before the panel's turn, yet the touch goes on to the
        // panel, and the release still reaches the button first.
        button->removeChildren();
        face = addQuad(*button, {10, 10, 40, 40});
    });

    guarded([&] { stage->pointerDown(ON); });
    stage->pointerUp(ON);
    EXPECT_THAT(heard, ElementsAre("began", "panel", "ended", "tap", "panel"));
}

TEST_F(Touching, AButtonThatIsTakenAwayWhileHeldIsReleasedWithoutATap) {
    const std::function<void()> takingAway[] = {[&] { panel->setVisible(false); }, [&] { button->setTouchable(false); },
                                                [&] { panel->removeFromParent(); }, [&] { stage->cancelTouch(); }};
    for (const auto& takeAway : takingAway) {
        stage->addChild(panel);
        panel->setVisible(true);
        button->setTouchable(true);
        heard.clear();

        stage->pointerDown(ON);
        takeAway();
        stage->pointerUp(ON);
        // There is one "ended" although both the removal and the later release could cause it.
        EXPECT_THAT(heard, ElementsAre("began", "ended"));
    }
}

TEST_F(Touching, SwitchingASetOffKeepsItsListenersAndForgetsThePress) {
    stage->pointerDown(ON);
    signalSet->setEnabled(false);
    stage->pointerUp(ON);
    stage->pointerDown(ON);
    EXPECT_FALSE(signalSet->Enabled());

    signalSet->setEnabled(true);
    // Switching on twice must not connect the set twice, or the tap below would be heard double.
    // The press made while it was off stays unknown, so its release is silent.
    signalSet->setEnabled(true);
    stage->pointerUp(ON);
    tap(ON);
    EXPECT_THAT(heard, ElementsAre("began", "ended", "began", "ended", "tap"));

    heard.clear();
    signalSet->removeAll();
    tap(ON);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Touching, AReleaseListenerMayDestroyTheSet) {
    // The tap would follow "ended", but the set is gone by then and must not be used again while
    // it is still emitting.
    signalSet->mouseUpTouchEnded.connect(lifetime, [&] { signalSet.reset(); });
    tap(ON);
    EXPECT_THAT(heard, ElementsAre("began", "ended"));
}

TEST_F(Touching, HoverAndCursorFollowTheMouse) {
    std::vector<bool> hovers;
    std::vector<Cursor> cursors;
    button->setCursor(Cursor::Hand);
    button->hoverChanged.connect(lifetime, [&](bool over) { hovers.push_back(over); });
    stage->cursorChanged.connect(lifetime, [&](Cursor cursor) { cursors.push_back(cursor); });

    // Five moves give three changes, since the first one misses the button and the third stays on
    // it. Leaving the stage adds the last change.
    for (const QPointF point : {OFF, ON, ON + QPointF(1, 1), OFF, ON})
        stage->pointerMove(point);
    stage->pointerLeave();
    EXPECT_THAT(hovers, ElementsAre(true, false, true, false));
    EXPECT_THAT(cursors, ElementsAre(Cursor::Hand, Cursor::Arrow, Cursor::Hand, Cursor::Arrow));
}

} // namespace
} // namespace vx
