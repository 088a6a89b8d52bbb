/*
 * Tries the grid, pager, radio group and scroll window on a stage, with layouts written in code
 * instead of loaded. Touches go in as points on the stage, so where a widget lies decides what a
 * tap reaches. Results come back through signals, collected in vectors, and through the state of
 * the widgets. Several tests also check that rows and buttons are reused and carry nothing over
 * from their former use.
 */
#include "client/widgets/PageSelection.h"
#include "client/widgets/RadioButton.h"
#include "client/widgets/ScrollWindow.h"
#include "client/widgets/UITableGrid.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/layout/UIImage.h"
#include "support/EngineTest.h"
#include "support/LayoutNodes.h"

namespace vx {
namespace {

using namespace nodes;
using testing::ElementsAre;

class ListWidgets : public EngineTest {
protected:
    void tapAt(QPointF point) {
        stage->pointerDown(point);
        stage->pointerUp(point);
    }

    std::shared_ptr<Stage> stage = make<Stage>();
};

// The constructor supplies the layout, declareParts ties its names to the members, and built hands
// those members on, so it relies on the binding having been done.
struct NumberRow : UITableRow {
    NumberRow() : UITableRow(settingsOf(clip("Row", {{bitmap("stripe"), text("number")}}))) {}

    void declareParts(PartBinder& parts) override {
        parts.bind("stripe", stripe);
        parts.bind("number", number);
    }
    void built() override {
        setTexts({number});
        setBackgrounds({stripe});
    }
    void loadFrom(int record) { number->setText(QString::number(record)); }
    void setBackgroundVisible(bool visible) override { stripe->setVisible(visible); }

    Part<UIImage> stripe;
    Part<UILabel> number;
};

TEST_F(ListWidgets, AGridStripesOnePageAndPutsReusedRowsInTheirNewPlaces) {
    UITableGrid<NumberRow> grid(*stage, 3);
    grid.loadFrom(std::vector{1, 2, 3, 4, 5});
    // Five records on a page of three give three rows of 40 each, the last at 80.
    EXPECT_EQ(grid.height(), 120);
    EXPECT_TRUE(grid.getItemAt(1).stripe->isShown());
    const NumberRow& last = grid.getItemAt(2);
    EXPECT_EQ(last.number->y(), 80);

    grid.loadFrom(std::vector{9});
    // The row that was last on the page is now the first. The bounds below show that it moved from
    // 80 to 0 and that the other rows are gone.
    EXPECT_EQ(&grid.getItemAt(0), &last);
    EXPECT_EQ(last.number->text(), "9");
    EXPECT_EQ(stage->localBounds(), QRectF(0, 0, 100, 40));
}

TEST_F(ListWidgets, APagerStopsAtItsEnds) {
    // The last two numbers of the placement shift the right arrow by 200, so a tap at 10 hits the
    // left arrow and one at 210 the right.
    const auto pager = stage->add<PageSelection>(settingsOf(
        clip("Pager", {{text("pagingLabel"), bitmap("leftArrow"), placed(bitmap("rightArrow"), "1,0,0,1,200,0")}})));
    const std::vector records{1, 2, 3, 4, 5};
    std::vector<int> pages;
    pager->pageChanged.connect(lifetime, [&] { pages.push_back(pager->CurrentPage()); });
    pager->init(2);
    pager->setTotalItems(5);
    pager->setCurrentPage(1);
    for (const int x : {10, 210, 210, 210})
        tapAt({double(x), 10});
    // Setting up reports page 1 once. The tap to the left of it and the third tap to the right add
    // nothing, since five items at two a page end at page 3.
    EXPECT_THAT(pages, ElementsAre(1, 2, 3));
    EXPECT_EQ(pager->pageOf(records).size(), 1);
    EXPECT_EQ(pager->pageOf(records).front(), 5);
}

TEST_F(ListWidgets, ARadioGroupShowsExactlyWhatWasChosen) {
    // The look has two frames because a button shows by its frame whether it is selected.
    Layout::appendDefinitions("lobby_common", QJsonObject{{"radio_button", clip("", {{text("label")}, {}})}});
    RadioGroup group;
    std::vector<int> chosen;
    group.selected.connect(lifetime, [&](const RadioButton& button) { chosen.push_back(button.index()); });
    for (int index = 0; index < 2; ++index) {
        stage->addChild(group.addNewButtonToGroup(index));
        group.buttons().back()->setX(200 * index);
    }
    // With false the choice is made silently, so 0 is missing from what was chosen.
    group.selectButtonInGroup(0, false);
    tapAt({210, 10});
    // A press that is cancelled must neither raise the signal again nor change the selection.
    stage->pointerDown({210, 10});
    stage->cancelTouch();

    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_EQ(group.buttons()[0]->currentFrame(), RadioButton::UNSELECTED);
    EXPECT_EQ(group.buttons()[1]->currentFrame(), RadioButton::SELECTED);
}

TEST_F(ListWidgets, ARadioGroupTakesItsOptionsFromThePoolOfTheirLookLastReleasedFirst) {
    const QJsonObject button = clip("", {{text("label")}, {}});
    Layout::appendDefinitions("lobby_common", QJsonObject{{"radio_button", button}, {"radio_buttonNiuniu", button}});
    RadioGroup group;
    std::vector<int> chosen;
    group.selected.connect(lifetime, [&](const RadioButton& option) { chosen.push_back(option.index()); });
    const auto first = group.addNewButtonToGroup(0);
    const auto second = group.addNewButtonToGroup(1);
    stage->addChild(first);
    group.removeAllButtonsInGroup();
    EXPECT_FALSE(first->parent());

    // The other look has a pool of its own, so it does not get the button released last. The two
    // calls after it empty the first pool from the top: second, then first.
    EXPECT_NE(group.addNewButtonToGroup(0, RadioGroup::Look::Niuniu), second);
    EXPECT_EQ(group.addNewButtonToGroup(1), second);
    EXPECT_EQ(group.addNewButtonToGroup(2), first);
    stage->addChild(first);
    tapAt({10, 10});
    // The button reports its new index, 2, and does so once: nothing of its first use as option 0
    // still answers the tap.
    EXPECT_THAT(chosen, ElementsAre(2));
}

TEST_F(ListWidgets, AnOptionTakenAgainComesAsItsLayoutMadeIt) {
    Layout::appendDefinitions("lobby_common", QJsonObject{{"radio_button", clip("", {{text("label")}, {}})}});
    RadioGroup first;
    const auto used = first.addNewButtonToGroup(0);
    // These values are read before anything is changed, as they are what the button must come back
    // with.
    const QRectF place = used->bounds();
    const double pressScale = used->scaleWhenDown();
    const double fontSize = used->fontSize();
    const QString name = used->name();
    used->setScale(0.4);
    used->setPosition(300, 90);
    used->setScaleWhenDown(1);
    used->setFontSize(fontSize + 9);
    used->setName("entryOption");
    // Selecting it changes the frame too, which the release must also undo.
    first.selectButtonInGroup(0);
    first.removeAllButtonsInGroup();

    // A different group gets the same button, so the pool is shared between groups.
    RadioGroup next;
    const auto reused = next.addNewButtonToGroup(0);
    ASSERT_EQ(reused, used);
    EXPECT_EQ(reused->bounds(), place);
    EXPECT_EQ(reused->scaleWhenDown(), pressScale);
    EXPECT_EQ(reused->fontSize(), fontSize);
    EXPECT_EQ(reused->name(), name);
    EXPECT_EQ(reused->currentFrame(), RadioButton::UNSELECTED);
}

TEST_F(ListWidgets, AScrollWindowKeepsItsOffsetAsFarAsTheContentAllows) {
    const auto window = stage->add<ScrollWindow>(QSizeF(100, 200));
    const auto thumb = make<Quad>(4, 50);
    window->setIndicator(make<Quad>(4, 200), thumb);
    window->setContentLength(600);
    stage->pointerDown({10, 190});
    stage->pointerMove({10, 90});
    // The content grows in the middle of the drag, which must go on from where it was: 100 before
    // and 150 after make 250.
    window->setContentLength(700);
    stage->pointerMove({10, -60});
    EXPECT_EQ(window->offset(), 250);
    // The offset is half of its range of 700 - 200 = 500, so the thumb is halfway down its free
    // 200 - 50 = 150.
    EXPECT_EQ(thumb->y(), 75);

    // Content shorter than the window leaves nothing to scroll, which takes the offset back to 0
    // and hides the thumb.
    window->setContentLength(150);
    EXPECT_EQ(window->offset(), 0);
    EXPECT_FALSE(thumb->visible());
}

} // namespace
} // namespace vx
