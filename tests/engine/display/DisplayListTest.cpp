/*
 * Checks the tree of display objects: placements and matrices, bounds, parents and children,
 * masks, and the marks that tell what has changed. Most tests build a small tree on the stage and
 * compare results with numbers that can be worked out by hand. The tests of changes first settle
 * the tree, so that only what they do afterwards is counted. They then read the marks with
 * `takeChanges`, from the changed object up to its parent.
 */
#include "DisplayTest.h"
#include "engine/base/Guard.h"
#include "engine/display/Shape.h"

#include <numbers>

namespace vx {
namespace {

using testing::ElementsAre;
using DisplayList = DisplayTest;

constexpr double QUARTER_TURN = std::numbers::pi / 2;

TEST_F(DisplayList, AMatrixSurvivesBeingTakenApart) {
    for (const Placement& placement : {Placement{.x = 10, .y = 20}, Placement{.scaleX = -2, .scaleY = 3},
                                       Placement{.rotation = QUARTER_TURN}, Placement{.scaleX = 2, .rotation = 2.5},
                                       Placement{.x = 4, .skewX = 0.3, .skewY = -1.1, .pivotX = 7, .pivotY = 2}}) {
        const QTransform matrix = placement.toMatrix();
        const QTransform rebuilt = Placement::fromMatrix(matrix).toMatrix();
        // The matrices are compared and not the placements, because several placements can give
        // one matrix: a scale of -2 by 3 is also a half turn with a scale of 2 by -3.
        EXPECT_LT((matrix.map(QPointF(3, 5)) - rebuilt.map(QPointF(3, 5))).manhattanLength(), 1e-9);
    }
    const Placement turned = Placement::fromMatrix({0, 1, -1, 0, 0, 0});
    EXPECT_DOUBLE_EQ(turned.rotation, QUARTER_TURN);
    EXPECT_DOUBLE_EQ(turned.scaleX, 1);
    // A matrix of zeros has no direction to measure, and must give a scale of 0 rather than a
    // division by zero.
    EXPECT_EQ(Placement::fromMatrix({0, 0, 0, 0, 0, 0}).scaleX, 0);
}

TEST_F(DisplayList, SizeComesFromBoundsAndSettingItScales) {
    const auto group = stage->add<Sprite>();
    group->setWidth(50);
    EXPECT_EQ(group->scaleX(), 1) << "an empty container has nothing to scale";

    addQuad(*group, {10, 0, 40, 10});
    // Hidden children count towards the bounds: without this one they would be 40 wide and 10
    // high.
    addQuad(*group, {0, 20, 10, 10})->setVisible(false);
    EXPECT_EQ(group->bounds(), QRectF(0, 0, 50, 30));

    group->setScaleX(-1);
    // The sign survives: 100 over an unscaled width of 50 gives 2, and the mirrored object gets
    // -2.
    group->setWidth(100);
    EXPECT_EQ(group->scaleX(), -2);
    // At height 0 the current size says nothing about the scale. The next call has to start from
    // the unscaled height of 30, and 15 / 30 gives 0.5.
    group->setHeight(0);
    group->setHeight(15);
    EXPECT_EQ(group->scaleY(), 0.5);

    // Not a number must not get into the position, where it would spoil everything reckoned from
    // it.
    group->setX(std::nan(""));
    EXPECT_EQ(group->x(), 0);
}

TEST_F(DisplayList, BoundsAndPointsConvertBetweenSpaces) {
    const auto left = stage->add<Sprite>();
    left->setPosition(100, 0);
    left->setScale(2);
    const auto quad = addQuad(*left, {10, 10, 20, 10});
    quad->alignPivot();
    quad->setRotation(QUARTER_TURN);
    const auto other = addQuad(*stage, {50, 50, 1, 1});

    // The pivot, the middle of the quad at 10, 5, lands on its position 10, 10. The parent doubles
    // that and adds 100 to x, which gives 120, 20.
    EXPECT_EQ(quad->localToGlobal({10, 5}), QPointF(120, 20));
    EXPECT_EQ(quad->globalToLocal({120, 20}), QPointF(10, 5));
    // The quarter turn makes the quad 10 by 20 and the scale 20 by 40, centred on 120, 20. Its
    // corner is at 110, 0, or 60, -50 as seen from the other quad.
    EXPECT_EQ(quad->boundsIn(*other), QRectF(60, -50, 20, 40));
}

TEST_F(DisplayList, ChildrenKeepOneParentAndTheirOrder) {
    const auto first = stage->add<Sprite>();
    const auto second = stage->add<Sprite>();
    const auto third = stage->add<Sprite>();

    // Adding a child that is already there moves it to the end and does not list it twice.
    stage->addChild(first);
    EXPECT_THAT(stage->children(), ElementsAre(second, third, first));
    // Indices out of range are brought to the nearest end: -5 means the front, and 9 the end of an
    // empty list.
    stage->addChildAt(third, -5);
    first->addChildAt(second, 9);
    EXPECT_THAT(stage->children(), ElementsAre(third, first));
    EXPECT_EQ(second->parent(), first.get());

    // `second` is inside `first` by now, so this would close a circle of parents.
    EXPECT_THROW(second->addChild(first), Error);
    EXPECT_THROW(first->addChild(nullptr), Error);
}

TEST_F(DisplayList, ASubtreeHearsOfEnteringAndLeavingTheStage) {
    const auto form = make<Sprite>();
    const auto child = form->add<Sprite>();
    QStringList heard;
    child->addedToStage.connect(lifetime, [&] { heard << "added"; });
    child->removedFromStage.connect(lifetime, [&] { heard << "removed"; });

    stage->addChild(form);
    // The form goes straight from one place on the stage to another, so its child must hear
    // nothing of it.
    stage->add<Sprite>()->addChild(form);
    form->removeFromParent();
    EXPECT_THAT(heard, ElementsAre("added", "removed"));
    EXPECT_EQ(child->stage(), nullptr);
}

TEST_F(DisplayList, ObjectsOutliveTheirParentsMasksAndStage) {
    const auto mask = addQuad(*stage, {0, 0, 10, 10});
    // The sprite in between is held by the stage alone and goes with it, while `survivor` is held
    // here.
    const auto survivor = stage->add<Sprite>()->add<Sprite>();
    survivor->setMask(mask);
    stage->add<Sprite>()->setMask(mask);

    stage.reset();
    collectGarbage();
    // The mask moves after the stage is gone, and the clip still has to follow it.
    mask->setX(5);
    EXPECT_EQ(survivor->parent(), nullptr);
    EXPECT_EQ(survivor->stage(), nullptr);
    EXPECT_EQ(survivor->clipRect(), QRectF(5, 0, 10, 10));
}

class ChangeTracking : public DisplayTest {
protected:
    void SetUp() override {
        stage->changed.connect(lifetime, [this] { ++requests; });
    }
    // Starts a test from a clean slate. The counter is reset last, so that requests made while the
    // tree was built do not count.
    void settle() {
        stage->beginSync();
        stage->discardChanges();
        requests = 0;
    }

    int requests = 0;
    // The group has to be declared before the quad, which is added to it as the members are
    // initialised.
    std::shared_ptr<Sprite> group = stage->add<Sprite>();
    std::shared_ptr<Quad> quad = addQuad(*group, {0, 0, 100, 100});
};

TEST_F(ChangeTracking, OnlyThePathToAChangeIsMarkedAndTheStageAsksOnce) {
    const auto bystander = addQuad(*stage, {0, 0, 1, 1});
    settle();
    // Setting a value that is already there must leave no mark and make no request.
    quad->setX(0);
    quad->setAlpha(1);
    EXPECT_EQ(requests, 0);

    quad->setX(5);
    quad->setColor(RED);
    // The first change makes the request and the second joins it. The stage may ask again after
    // the next `beginSync`.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(quad->takeChanges(), Change::Transform | Change::Content);
    EXPECT_EQ(group->takeChanges(), Changes(Change::Descendant));
    EXPECT_FALSE(bystander->takeChanges());
}

TEST_F(ChangeTracking, ChangesInsideAHiddenObjectWaitUntilItShows) {
    group->setVisible(false);
    settle();
    quad->setX(5);
    EXPECT_EQ(requests, 0);

    group->setVisible(true);
    EXPECT_EQ(requests, 1);
    // The hidden quad's change was not lost: the group now reports its own appearance together
    // with a change further down.
    EXPECT_EQ(group->takeChanges(), Change::Appearance | Change::Descendant);
}

TEST_F(ChangeTracking, AClipFollowsItsMaskAndNotTheContentThatScrollsUnderIt) {
    const auto mask = stage->add<Shape>();
    mask->drawRectangle(0, 0, 50, 50);
    quad->setMask(mask);
    settle();

    // The quad moves up by 20 while its mask stays on the stage, so in the quad's own space the
    // clip moves down to 20.
    group->setY(-20);
    stage->beginSync();
    EXPECT_EQ(quad->takeChanges(), Changes(Change::Mask));
    EXPECT_EQ(quad->clipRect(), QRectF(0, 20, 50, 50));
    EXPECT_EQ(quad->drawMode(), DrawMode::Rectangle);

    settle();
    // The circle reaches from 25 to 75 and sticks out of the rectangle, so a rectangle no longer
    // describes the clip.
    mask->drawCircle(50, 25, 25);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(quad->drawMode(), DrawMode::Raster);
}

} // namespace
} // namespace vx
