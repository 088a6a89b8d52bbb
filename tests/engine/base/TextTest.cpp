/*
 * Checks the small text helpers: filling placeholders, escaping, capitals, trimming, money and
 * random numbers. Most are plain functions; only the money format depends on a language that is
 * set for the whole program.
 */
#include "engine/base/Text.h"

#include "engine/base/Globalization.h"
#include "engine/base/Numbers.h"
#include "engine/base/Utils.h"
#include "support/EngineTest.h"

#include <set>

namespace vx {
namespace {

using Texts = EngineTest;

TEST_F(Texts, OnlyTheFirstPlaceholderIsFilledAndValuesAreNotSearched) {
    EXPECT_EQ(fillPlaceholder("{a} and {a}", "a", "x"), "x and {a}");
    // The amount goes to the placeholder of the template and not to the one that came in with the
    // name. A name without a placeholder is ignored.
    EXPECT_EQ(fillPlaceholders("{name} wins {amount}", {{"name", "{amount}"}, {"amount", "5"}, {"absent", "-"}}),
              "{amount} wins 5");
    EXPECT_EQ(replaceFirst("hand(s) (s)", "(s)", ""), "hand (s)");
}

TEST_F(Texts, ValuesCannotBreakOutOfAnAddressOrMarkup) {
    EXPECT_EQ(percentEncode("a+b/=&?#% é-_.!~*'()"), "a%2Bb%2F%3D%26%3F%23%25%20%C3%A9-_.!~*'()");
    EXPECT_EQ(escapeMarkup(R"(<b c="&">)"), "&lt;b c=&quot;&amp;&quot;&gt;");
}

TEST_F(Texts, OnlyTheFirstLetterIsRaisedAndOnlyAnEmptyTextIsBlank) {
    EXPECT_EQ(capitalize("betNotice"), "BetNotice");
    EXPECT_EQ(capitalize("éA b"), "ÉA b");
    EXPECT_TRUE(capitalize("").isNull());
    EXPECT_TRUE(isblank(""));
    EXPECT_FALSE(isblank(" "));
}

TEST_F(Texts, TrimmingLeavesTypographicSpaces) {
    // The ideographic space U+3000 is content and stops the trimming.
    EXPECT_EQ(Utils::trimWhitespace(" \t\u3000a b\r\n\f"), "\u3000a b");
    EXPECT_EQ(Utils::trimWhitespace(" \r"), "");
}

TEST_F(Texts, MoneyHasGroupsAndExactlyTwoDecimals) {
    // Halves follow the written decimal, so 1.005 gives 1.01. An amount that rounds to zero loses
    // its minus sign, and what is not a number gives a bare 0.
    const std::pair<double, const char*> cases[] = {
        {1234.5, "1,234.50"}, {-1234.5, "-1,234.50"},
        {0, "0.00"},          {1e6, "1,000,000.00"},
        {1.005, "1.01"},      {-0.004, "0.00"},
        {-0.05, "-0.05"},     {999.999, "1,000.00"},
        {NOT_A_NUMBER, "0"},  {123456789012.34, "123,456,789,012.34"},
    };
    for (const auto& [amount, expected] : cases)
        EXPECT_EQ(Globalization::formatCurrency(amount), expected);
    EXPECT_EQ(Globalization::formatCurrency(QString("2500")), "2,500.00");
    EXPECT_EQ(Globalization::formatCurrency(QString()), "0");

    // The language stays in force for later calls, so this comes after the checks that need the
    // default one.
    Globalization::initialize("id_ID");
    EXPECT_EQ(Globalization::formatCurrency(1234.5), "1.234,50");
}

TEST(RandomNumbers, ReachBothBoundsAndNothingElse) {
    std::set<double> drawn;
    for (int draw = 0; draw < 1000; ++draw)
        drawn.insert({double(Utils::randomInRange(-1, 1)), Utils::randomInRangeFloat(0.57, 0.58)});
    // A thousand draws make it practically certain that each value turns up. The fractions are
    // compared exactly, so the float version must return values rounded to two decimals.
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 0.57, 0.58, 1));
}

} // namespace
} // namespace vx
