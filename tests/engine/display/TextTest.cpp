/*
 * Checks text at three levels: the markup parser and the shaper called directly, the bounds and
 * line counts that a text field reports, and the pixels of a snapshot of the stage. A field is
 * laid out from its text, format and box, and each setter that changes one of these has to show in
 * the next reading. Scripts without spaces between words appear throughout, because they break
 * lines and pick fonts differently from Latin.
 */
#include "DisplayTest.h"
#include "engine/display/Fonts.h"
#include "engine/display/TextField.h"
#include "engine/display/TextShaper.h"

#include <QRawFont>

namespace vx {
namespace {

using testing::ElementsAre;
using Span = StyledText::Span;

class Text : public DisplayTest {
protected:
    std::shared_ptr<TextField> field(double width, double height, const QString& text, double size = 20) const {
        return stage->add<TextField>(width, height, text, TextFormat{.size = size, .color = WHITE});
    }

    /// The rectangle of the stage's pixels that are close to a colour.
    QRect inkOf(Rgb color) const {
        // Only the top bit of each channel is compared, which tolerates the soft edges of glyphs.
        // A pixel 0xC01020 counts as red: XOR with 0xFF0000 gives 0x3F1020, which has none of the
        // bits in 0x808080. Alpha is left out, and without a match the rectangle stays null.
        const QImage image = snapshot(*stage);
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (((image.pixel(x, y) ^ color) & 0x808080) == 0)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }

    static std::vector<TextShaper::Run> shape(const QString& text, const TextFormat& format = {}) {
        TextShaper shaper({text}, format);
        shaper.breakLines(0, LineBreaks::None);
        return shaper.runsOf(0);
    }
};

TEST(Markup, KnowsColourBoldLineBreaksAndEntitiesAndNothingElse) {
    // The second </b> closes nothing and is dropped like the image, a < that opens no tag stays,
    // and so does the unknown &x;. The last <br> adds no empty line at the end.
    const StyledText styled =
        parseMarkup("a<FONT color='#99FF00'>b<b>c</b></font></b><img src='x'>1 < 2<br/>&lt;&#x4E2D;&x;<br>");
    EXPECT_EQ(styled.text, "abc1 < 2\n<中&x;");
    // A span is a start and a length in the parsed text, not in the markup: b is at 1 and c at 2.
    // Text without a style of its own gets no span.
    EXPECT_THAT(styled.spans, ElementsAre(Span{1, 1, false, 0x99FF00}, Span{2, 1, true, 0x99FF00}));

    const QString hostile = "<b>\"Tom\" &amp; <br>";
    EXPECT_EQ(parseMarkup(escapeMarkup(hostile)).text, hostile);
}

TEST_F(Text, IsPlainUnlessMarkupIsAskedFor) {
    const auto label = field(200, 40, "");
    label->setHtmlText("<font color='#FF0000'>HH</font>HH");
    EXPECT_LT(inkOf(RED).right(), inkOf(WHITE).left());

    label->setText("<b>HH</b>");
    EXPECT_EQ(label->plainText(), "<b>HH</b>");
}

TEST_F(Text, IsDrawnWhereItsAlignmentSays) {
    const auto label = field(200, 200, "HHH");
    // The middle of pixels 0 to 199 is 99 in whole numbers; one pixel of leeway covers the
    // rounding of the glyphs.
    EXPECT_LE((inkOf(WHITE).center() - QPoint(99, 99)).manhattanLength(), 1);

    label->setHAlign(HAlign::Right);
    label->setVAlign(VAlign::Bottom);
    EXPECT_EQ(label->textBounds().bottomRight(), QPointF(200, 200));
    EXPECT_TRUE(label->textBounds().contains(inkOf(WHITE)));

    const QRect plain = inkOf(WHITE);
    label->setUnderline(true);
    // The transform keeps just the red of the white text, and an angle of pi throws the shadow to
    // the left, where it sticks out from under the letters.
    label->setShadow(TextShadow{.shadowColorTransform = {1, 0, 0, 1}, .shadowAngle = std::numbers::pi});
    EXPECT_GT(inkOf(WHITE).bottom(), plain.bottom());
    EXPECT_LT(inkOf(RED).left(), inkOf(WHITE).left());
}

TEST_F(Text, UnderlinesBelowMarksThatReachUnderTheLine) {
    const auto label = field(200, 80, "លម្អិត", 40);
    const QRect plain = inkOf(WHITE);
    label->setUnderline(true);
    // The Khmer signs already reach below the baseline, so an underline at the usual height would
    // hardly extend the ink downwards.
    EXPECT_GT(inkOf(WHITE).bottom(), plain.bottom() + 2);
}

TEST_F(Text, ShrinksToTheLargestWholeSizeThatFits) {
    for (const bool wrap : {false, true}) {
        const auto label = field(180, 70, "Sit out the next hand", 100);
        label->setWordWrap(wrap);
        label->setAutoScale(true);
        const double size = label->renderedFontSize();
        EXPECT_EQ(size, std::floor(size));
        EXPECT_EQ(label->lineCount(), wrap ? 2 : 1);
        EXPECT_TRUE(label->localBounds().contains(label->textBounds()));

        label->setAutoScale(false);
        // One size more has to overflow the box, which proves that the chosen size is the largest
        // and not just one that fits.
        label->setFontSize(size + 1);
        EXPECT_FALSE(label->localBounds().contains(label->textBounds()));
    }
}

TEST_F(Text, IsCutWithinItsBoxWhenTheMinimumSizeIsTooLarge) {
    // The words differ in where they may break: nowhere, at spaces, inside unspaced text, or after
    // each letter by a line feed, where the text is too high rather than too wide.
    for (const char* word : {"Unbreakable", "two words ", "กำลังเชื่อมต่อ", "កំពុងដំណើរការ", "正在连接", "a\n"}) {
        for (const bool wrap : {false, true}) {
            SCOPED_TRACE(testing::Message() << word << wrap);
            const auto label = field(120, 45, QString(word).repeated(20));
            label->setWordWrap(wrap);
            label->setAutoScale(true);
            label->setMinimumFontSize(14);
            EXPECT_EQ(label->renderedFontSize(), 14);
            EXPECT_TRUE(label->isElided());
            EXPECT_TRUE(label->localBounds().contains(label->textBounds()));
        }
    }
}

TEST_F(Text, ResizesItsBoxOrLetsItFollowTheText) {
    const auto label = field(60, 10, "one two three four");
    label->setWidth(110);
    EXPECT_EQ(label->scaleX(), 1);

    label->setWordWrap(true);
    // The box keeps its width of 110 and takes its height from the two lines.
    label->setAutoSize(AutoSize::Vertical);
    EXPECT_EQ(label->lineCount(), 2);
    EXPECT_EQ(label->bounds(), QRectF(0, 0, 110, 50));

    // Now the width follows the text as well, so there is nothing to wrap at and one line is left
    // although word wrap is still on.
    label->setAutoSize(AutoSize::Both);
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_EQ(label->bounds(), label->textBounds());
}

TEST_F(Text, KeepsWhatANoBreakSpaceOrAWordJoinerHoldsOnOneLine) {
    const auto widthOf = [](const QString& text) {
        TextShaper shaper({text}, {});
        shaper.breakLines(0, LineBreaks::None);
        return shaper.lineWidth(0);
    };
    // Broken where the held part just fits, the text ends in a line that holds just that part.
    const auto endsInOneLine = [&](const QString& text, const QString& held) {
        TextShaper shaper({text}, {});
        // The 5 percent keep rounding from pushing the held part over the edge. With plain spaces
        // the first line takes up "11 (10 + 1" and leaves less than the bracket for the last one;
        // no-break spaces move the bracket down whole.
        shaper.breakLines(widthOf(held) * 1.05, LineBreaks::Anywhere);
        return std::abs(shaper.lineWidth(shaper.lineCount() - 1) - widthOf(held)) < 0.01;
    };
    EXPECT_FALSE(endsInOneLine("11 (10 + 1 fee)", "(10 + 1 fee)"));
    EXPECT_TRUE(endsInOneLine("11 (10\u00A0+\u00A01\u00A0fee)", "(10\u00A0+\u00A01\u00A0fee)"));
    EXPECT_FALSE(endsInOneLine("门票2张", "2张"));
    EXPECT_TRUE(endsInOneLine("门票2\u2060张", "2\u2060张"));
    // Glyph 0 is a font's sign for a missing character. The invisible joiners must not show up as
    // one, even between two scripts.
    for (const auto& run : shape("10\u00A0+\u00A0ค่า\u2060门票"))
        EXPECT_FALSE(run.glyphs.glyphIndexes().contains(0));
}

TEST_F(Text, SpacesOnlyLatinCapitals) {
    const auto extraWidth = [this](const QString& text) {
        const auto label = field(200, 40, text);
        const double plain = label->textBounds().width();
        label->setLetterSpacing(0.1);
        return label->textBounds().width() - plain;
    };
    // A spacing of 0.1 at size 20 is 2 pixels, and four characters have three gaps, hence 6. One
    // small letter or a Thai word turns the spacing off for the whole text.
    EXPECT_NEAR(extraWidth("HI 5"), 6, 0.1);
    EXPECT_EQ(extraWidth("Hi 5"), 0);
    EXPECT_EQ(extraWidth("OK ตกลง"), 0);
}

TEST_F(Text, SurvivesAbsurdSizesAndLengths) {
    // NaN compares false with every number, so a plain range check can let it through.
    for (const double size : {0.0, -5.0, 1e30, std::nan("")}) {
        const auto label = field(0, 0, QString(30'000, 'W'), size);
        label->setAutoScale(true);
        EXPECT_TRUE(label->isElided());
        EXPECT_FALSE(rasterize(*label, 2).image.isNull());
    }
}

TEST_F(Text, EveryLanguageFindsItsGlyphs) {
    for (const char* text : {"Đang khởi tạo", "กำลังโหลด", "កំពុងដំណើរការ", "加载中", "ローディング", "로딩 중"}) {
        const auto runs = shape(text);
        // Without this an empty result would pass, as the loop below would have nothing to check.
        EXPECT_FALSE(runs.empty());
        for (const auto& run : runs)
            EXPECT_FALSE(run.glyphs.glyphIndexes().contains(0)) << text;
    }
}

TEST_F(Text, AFontNameSetsTheFallbackOrderAndTheBoldFace) {
    Fonts::Obj().define("ja", {{"Inter", "Noto Sans CJK JP", "Noto Sans CJK SC"}});
    Fonts::Obj().define("zh", {{"Inter", "Noto Sans CJK SC", "Noto Sans CJK JP"}});
    const auto face = [](const QString& text, const TextFormat& format) {
        return shape(text, format).front().glyphs.rawFont();
    };
    // Inter has no Han characters, so the next family in the list decides. The order matters
    // because Japanese and Chinese draw this character differently.
    EXPECT_EQ(face("直", {.font = "ja"}).familyName(), "Noto Sans CJK JP");
    EXPECT_EQ(face("直", {.font = "zh"}).familyName(), "Noto Sans CJK SC");
    EXPECT_EQ(face("A", {.font = "unknown"}).familyName(), "Inter");
    EXPECT_GT(face("直", {.font = "zh", .bold = true}).weight(), QFont::Medium);
    EXPECT_TRUE(Fonts::load("not a font").isEmpty());
}

TEST_F(Text, IsLaidOutAgainWhenItsFontArrives) {
    const auto label = field(200, 40, "iiii");
    label->setFont("late");
    const double before = label->textBounds().width();
    Fonts::Obj().define("late", {{"Noto Serif"}});
    EXPECT_NE(label->textBounds().width(), before);
}

} // namespace
} // namespace vx
