/*
 * Packs layouts written in YAML and loads them through the engine's own Layout classes, so that
 * the tool and the reader are tested together. Templates, repetition, includes, atlas choice and
 * expressions are each checked by the numbers or texts that reach the finished nodes. A layout has
 * to be packed before symbol() or atlas() can read it.
 */
#include "engine/layout/UILabel.h"
#include "pack/PackTest.h"

namespace vx {
namespace {

using LayoutSources = PackTest;

QRectF boxOf(const LayoutPtr& node) {
    return {node->x(), node->y(), node->width(), node->height()};
}

TEST_F(LayoutSources, ATemplateTakesItsUsersSizeAndParams) {
    write("layouts/templates/button.yaml", R"(
size: [100, 40]
params: {inset: 5, caption: ~}
frames:
  - [{image: plate, at: [0, 0, w, h]}, {name: label, text: body, bold: true, value: $caption, at: [inset, 0, w - 2 * inset, h]}]
  - {image: dot})");
    write("layouts/main/forms/Form.yaml", R"(
size: [400, 300]
children:
  - {name: ok, use: button, caption: Pay $$5, inset: $(w / 40), center: [w / 2, 100, 200, 60]}
  - {name: plain, use: button, caption: B})");
    pack();

    const LayoutPtr form = symbol("Form");
    const LayoutPtr ok = form->getChildByName("ok");
    ASSERT_TRUE(ok);
    // In the form w is 400, so inset is 400 / 40 = 10; in the template w is the user's 200, so the
    // label is 200 - 2 * 10 = 180 wide. The button "plain" names no size and keeps the template's
    // 100 by 40 and its inset of 5.
    EXPECT_EQ(boxOf(ok->getChildByName("label")), QRectF(10, 0, 180, 60));
    EXPECT_EQ(boxOf(form->getChildByName("plain")->getChildByName("label")), QRectF(5, 0, 90, 40));
    // The plate is 20 by 12 with the slice 1 2 3 4: left 4, top 1, width 20 - 4 - 2 = 14, height
    // 12 - 1 - 3 = 8.
    EXPECT_EQ(ok->getChildAt(0)->scale9Grid(), QRectF(4, 1, 14, 8));
    EXPECT_FALSE(Layout::getDefinitions("main", "button"));

    const auto button = make<UILabel>(UISettings(ok, atlas("main")));
    EXPECT_EQ(button->bounds(), QRectF(100, 70, 200, 60));
    EXPECT_EQ(button->text(), "Pay $5");
    EXPECT_EQ(button->totalFrames(), 2);
    EXPECT_EQ(button->fontSize(), 18);
    EXPECT_TRUE(button->textField()->format().bold);
    EXPECT_EQ(button->textField()->format().color, 0xFF0000U);
}

TEST_F(LayoutSources, ChildrenAndFramesRepeatAndIncludedChildrenCanBeBound) {
    write("layouts/templates/chrome.yaml", "children: [{name: close, box: true, at: [w - 10, 0, 10, 10]}]");
    write("layouts/main/Table.yaml", R"(
children:
  - {name: seat$n, image: dot, at: [x, 10 * index], for: [{n: 1, x: 7}, {n: 2, x: 8}, {n: 3, x: 9}], if: n != 2}
  - {include: chrome, at: [100, 50, 80, 20]}
  - {name: card, frames: [{text: body, value: $suit$rank, at: [0, 0, 9, 9], for: {suit: [s, h], rank: [a, 2..3]}}]}
  - {name: turned, image: dot, center: [50, 50], rotation: 90, scale: 2, alpha: 0, visible: false})");
    pack();

    const LayoutPtr table = symbol("Table");
    ASSERT_EQ(table->numChildren(), 5);
    // The index also counts the entry that "if" drops: n = 3 is the third entry, so index is 2 and
    // y is 20.
    EXPECT_EQ(boxOf(table->getChildByName("seat3")), QRectF(9, 20, 10, 10));
    // Inside the included children w is the 80 of the include, so the box starts at 100 + 80 - 10
    // = 170.
    EXPECT_EQ(make<UISprite>(UISettings(table->getChildByName("close"), atlas("main")))->bounds(),
              QRectF(170, 50, 10, 10));

    const LayoutPtr card = table->getChildByName("card");
    QStringList faces;
    card->forEachFrame([&] { faces << card->getChildAt(0)->getProperty("text").text(); });
    // The last name in "for" runs fastest, and the range 2..3 includes both ends.
    EXPECT_EQ(faces, QStringList({"sa", "s2", "s3", "ha", "h2", "h3"}));

    const LayoutPtr turned = table->getChildByName("turned");
    // The corner lies at (-5, -5) from the dot's centre, at (-10, -10) after the scale and at (10,
    // -10) after the quarter turn, which gives (60, 40) around (50, 50).
    EXPECT_EQ(turned->transformationMatrix().map(QPointF(0, 0)), QPointF(60, 40));
    EXPECT_LT(turned->alpha(), 0.001);
    EXPECT_FALSE(turned->visible());
}

TEST_F(LayoutSources, PicturesGoIntoTheAtlasThatTheirViewUses) {
    // No layout shows these two symbols. The one with data-atlas is packed all the same, and the
    // other must appear in neither atlas.
    writeArt("more",
             "<symbol id='byCode' viewBox='0 0 2 2' data-atlas='other'/><symbol id='unused' viewBox='0 0 2 2'/>");
    write("layouts/main/View.yaml", "children: [{image: dot}, {atlas: other, children: [{image: plate}]}]");
    pack();
    EXPECT_EQ(atlas("main")->getNames(), QStringList({"dot"}));
    EXPECT_EQ(atlas("other")->getNames(), QStringList({"byCode", "plate"}));
}

TEST_F(LayoutSources, ExpressionsGiveTheirValues) {
    // Comparisons give 1 or 0, pick counts from 0, and angles are in degrees, with 0 at the top
    // and running clockwise in arc. For mix, ramp(3, 2, 6) is (3 - 2) / (6 - 2) = 0.25, and a
    // quarter of the way from 10 to 20 is 12.5.
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {"2 + 3 * 4 - 10 / 4", "11.5"},
        {"10 - 3 - 2", "5"},
        {"-(7 % 4)", "-3"},
        {"if(1 < 2 and not 'a' == 'b', 'yes', 'no')", "yes"},
        {"2 >= 3 or 1 != 1", "0"},
        {"pick(1, 'x', ')')", ")"},
        {"pad(9, 5)", "00009"},
        {"cos(270)", "0"},
        {"mix(10, 20, ramp(3, 2, 6))", "12.5"},
        {"max(9, 10, 2) + clamp(7, 0, 5) + easeOut(1)", "16"},
        {"random(1) == random(1) and random(1) != random(1, 2)", "1"},
        {"arc(0, 0, 5, 0, 180)", "M0 -5A5 5 0 0 1 5 0A5 5 0 0 1 0 5"},
    };
    QByteArray source = "children:\n";
    for (const auto& [expression, value] : cases)
        source += "  - {text: body, at: [0, 0, 9, 9], value: \"$(" + expression + ")\"}\n";
    write("layouts/main/Values.yaml", source);
    pack();

    const LayoutPtr values = symbol("Values");
    for (int i = 0; const auto& [expression, value] : cases)
        EXPECT_EQ(values->getChildAt(i++)->getProperty("text").text(), value) << expression.data();
}

} // namespace
} // namespace vx
