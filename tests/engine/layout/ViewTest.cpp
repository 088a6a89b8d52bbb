/*
 * Builds views from layout settings and checks their children, geometry, text and frame changes.
 * Each test describes a clip or a single node with the node helpers, turns it into settings, makes
 * a view from them and reads the result back. WithPart adds one bound part to whichever base it is
 * given, so that one layout can be compared across bases.
 */
#include "engine/layout/UIImage.h"
#include "engine/layout/UILabel.h"
#include "engine/layout/UITextInput.h"
#include "support/EngineTest.h"
#include "support/LayoutNodes.h"

namespace vx {
namespace {

using namespace nodes;
using testing::ThrowsMessage;
using Views = EngineTest;

// The part is matched by the string given to bind, so a layout needs a child of exactly that name.
template <typename Base>
struct WithPart : Base {
    using Base::Base;
    void declareParts(PartBinder& parts) override { parts.bind("middle", middle); }
    Part<UIImage> middle;
};

// Joins the names of the direct children in child order, so one comparison checks both which
// children are shown and how they are stacked.
QString childNames(const DisplayObjectContainer& view) {
    QStringList names;
    for (const auto& child : view.children())
        names.append(child->name());
    return names.join(' ');
}

TEST_F(Views, AHolderShowsOnlyItsPartsAndASpriteEverythingInLayoutOrder) {
    const auto settings = settingsOf(clip("Form", {{bitmap("low"), bitmap("middle"), clip("high", {{text("t")}})}}));
    EXPECT_EQ(childNames(*make<WithPart<UIHolder>>(settings)), "middle");
    EXPECT_EQ(childNames(*make<WithPart<UISprite>>(settings)), "low middle high");
}

TEST_F(Views, AMissingPartIsNamedWithItsLayout) {
    EXPECT_THAT([] { make<WithPart<UIHolder>>(settingsOf(clip("Form", {{bitmap("other")}}))); },
                ThrowsMessage<Error>("[Form] layoutChild middle is null"));
    // The whole chain is inside the macro, so the Error may come from making the view or from
    // using its unbound part.
    EXPECT_THROW(make<WithPart<UIHolder>>(settingsOf(clip("Empty", {{}})))->middle->setX(1), Error);
}

TEST_F(Views, AClipsFramesTakeEachOthersPlaceAndItCanBeBuiltAgain) {
    const auto settings = settingsOf(clip("Form", {{bitmap("one"), bitmap("middle")}, {bitmap("a"), bitmap("b")}}));
    // This view is thrown away at once; it shows that building from the settings leaves them
    // usable for the next view.
    make<WithPart<UISpriteClip>>(settings);
    const auto view = make<WithPart<UISpriteClip>>(settings);
    view->jumpToFrame(1);
    EXPECT_THAT([&] { view->jumpToFrame(2); }, ThrowsMessage<Error>("invalid frame"));
    // "one" went with frame 0, but the bound part stays and ends up behind the new children in the
    // list. The refused jump to frame 2 changed nothing.
    EXPECT_EQ(childNames(*view), "a b middle");
}

TEST_F(Views, ALabelsTextFollowsItThroughFramesButItsColourDoesNot) {
    const auto label = make<UILabel>(
        settingsOf(clip("L", {{bitmap("a"), text("label")}, {bitmap("b"), bitmap("c")}, {text("label")}})));
    label->setText("<b>Mei</b>");
    label->setTextColor(0xFF0000);

    label->jumpToFrame(1);
    // Frame 1 has no text of its own, so the label carries the field of frame 0 along and appends
    // it after b and c.
    EXPECT_EQ(childNames(*label), "b c label");
    EXPECT_EQ(label->textField(), label->getLabelByFrame(0));

    label->jumpToFrame(2);
    EXPECT_EQ(childNames(*label), "label");
    // Frame 2 brings its own field: it receives the label's text, tags kept as literal characters,
    // but shows its own black instead of the red set earlier.
    EXPECT_EQ(label->textField()->plainText(), "<b>Mei</b>");
    EXPECT_EQ(label->textField()->format().color, BLACK);
}

TEST_F(Views, ALabelMadeFromAHiddenTextFieldCanBeShown) {
    const auto label = make<UILabel>(settingsOf(placed(with(text("T"), {{"visible", false}}), "1,0,0,1,30,5")));
    label->setVisible(true);
    EXPECT_TRUE(label->textField()->visible());
    EXPECT_EQ(label->bounds(), QRectF(30, 5, 100, 40));
}

TEST_F(Views, TextInAScaledClipIsLaidOutAtItsSizeOnScreen) {
    const auto label = make<UILabel>(settingsOf(placed(clip("L", {{text("label", {{"size", 24}})}}), "2,0,0,2,0,0")));
    // 24 doubled by the clip's scale is 48, and the field's scale of 0.5 makes up for the larger
    // font. The bounds are in the scaled size, 200 by 80.
    EXPECT_EQ(label->fontSize(), 48);
    EXPECT_EQ(label->textField()->scaleX(), 0.5);
    EXPECT_EQ(label->bounds(), QRectF(0, 0, 200, 80));
}

TEST_F(Views, LabelsOfAGroupShareTheSizeAtWhichTheLongestFits) {
    const auto settings = settingsOf(text("T"));
    const std::vector labels{make<UILabel>(settings), make<UILabel>(settings)};
    labels[0]->setText("OK");
    labels[1]->setText("Registration");
    shareFontSize(labels, 100);
    // The bound is tested on the short text, which is there to be shrunk along with the long one.
    EXPECT_LT(labels[0]->renderedFontSize(), 22);
    EXPECT_EQ(labels[0]->renderedFontSize(), labels[1]->renderedFontSize());
}

TEST_F(Views, AHitAreaIsCentredAndHidesTheChildren) {
    const auto view = make<UISprite>(settingsOf(bitmap("B")));
    view->setHitArea(80, 80);
    // With a picture of 100 by 40, the area is centred on (50, 20) and spans x 10 to 90 and y -20
    // to 60. So (11, -19) hits just inside the corner, while (5, 20) misses although it lies on
    // the picture.
    EXPECT_EQ(view->hitTest({11, -19}), view.get());
    EXPECT_EQ(view->hitTest({5, 20}), nullptr);
}

TEST_F(Views, AnImageLiesWhereItsTextureSitsInTheClip) {
    const auto inner = placed(bitmap("dot"), "1,0,0,1,5,5");
    EXPECT_EQ(make<UIImage>(settingsOf(placed(clip("C", {{inner}}), "1,0,0,1,100,0")))->position(), QPointF(105, 5));
}

TEST_F(Views, AnImageClipPlaysUntilItJumps) {
    const auto movie = make<UIImageClip>(Textures(30, Texture::empty()));
    movie->play();
    // A second play must not start a second run: 520 ms at 30 frames a second is 15.6 frames,
    // hence frame 15.
    movie->play();
    clock.advance(520ms);
    EXPECT_EQ(movie->currentFrame(), 15);
    movie->jumpToFrame(3);
    clock.advance(1s);
    EXPECT_EQ(movie->currentFrame(), 3);
    // The jump also has to cancel the scheduled step, or the clock would still hold one.
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(Views, ANumberInputReadsWhatWasTyped) {
    const auto input = make<UINumberInput>(settingsOf(text("N")));
    // A second point ends the number, an empty field counts as 0 and a lone point is not a number.
    // In "-4e2" the minus and the letter are dropped, which leaves 42.
    for (const auto& [typed, value] :
         {std::pair{"12.5", "12.5"}, {"1.2.3", "1.2"}, {"", "0"}, {".", "NaN"}, {"-4e2", "42"}}) {
        input->edit(typed);
        EXPECT_EQ(numberText(input->numValue()), value);
    }
}

} // namespace
} // namespace vx
