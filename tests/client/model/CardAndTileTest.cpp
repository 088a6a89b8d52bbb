/*
 * Checks how card and tile codes turn into a picture, points, a name and a Niuniu value, and what
 * codes that stand for no piece give instead.
 */
#include "client/model/Card.h"
#include "client/model/Tile.h"
#include "support/ModelTest.h"

namespace vx {

using Pieces = ModelTest;

// The frames of the real cards fit (code / 100 - 1) * 20 + code % 100 - 1: 405 gives 3 * 20 + 4 =
// 64. Codes of no card share frame 80, and 100 and 114 show that the rank is checked as well as
// the suit.
TEST_F(Pieces, ACardCodeGivesItsPictureItsPointsAndItsName) {
    const struct {
        int code, frame, points;
        const char* name;
    } cases[] = {{301, 40, 1, "Heart A"},      {312, 51, 10, "Heart Q"},  {405, 64, 5, "Spade 5"},
                 {410, 69, 10, "Spade 10"},    {100, 80, 0, "undefined"}, {114, 80, 0, "undefined"},
                 {501, 80, 0, "undefined"},    {13, 80, 0, "undefined"},  {-1, 80, 0, "undefined"},
                 {INT_MIN, 80, 0, "undefined"}};
    for (const auto& [code, frame, points, name] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Card(code).frame(), frame);
        EXPECT_EQ(Card(code).points(), points);
        EXPECT_EQ(Card(code).GetReadableString(language), name);
    }
}

TEST_F(Pieces, TheNiuValueBelongsToTheSplitAsGiven) {
    EXPECT_EQ(Card::getNiuValueStr({{113, 212, 110}, {301, 209}}, language), "NIUNIU");
    // 5 + 2 + 3 = 10 makes the Niu, and 10 + 7 = 17 leaves 7 as its value.
    EXPECT_EQ(Card::getNiuValueStr({{105, 202, 303}, {411, 407}}, language), "NIU 7");
    // 1 + 4 + 5 would make 10, but the triple given adds up to 6, and the cards are not regrouped
    // to find a better one.
    EXPECT_EQ(Card::getNiuValueStr({{101, 102, 103}, {104, 105}}, language), "NO NIU");
    // Five cards in one group, or the pair ahead of the triple, do not count as a split.
    EXPECT_EQ(Card::getNiuValue({{113, 212, 110, 301, 209}}), Card::NO_NIU);
    EXPECT_EQ(Card::getNiuValue({{301, 209}, {113, 212, 110}}), Card::NO_NIU);
    EXPECT_EQ(Card::getNiuValue({}), Card::NO_NIU);
}

TEST_F(Pieces, OnlyRealTilesHaveNames) {
    EXPECT_EQ(Tile(23).GetReadableString(language), "Three Bamboo");
    EXPECT_EQ(Tile(41).GetReadableString(language), "East");
    EXPECT_EQ(Tile(47).GetReadableString(language), "White");
    EXPECT_EQ(Tile(51).GetReadableString(language), "Joker");
    for (const int code : {-13, 0, 9, 10, 20, 40, 48, 52})
        EXPECT_EQ(Tile(code).GetReadableString(language), "undefined") << code;
}

TEST_F(Pieces, ASuitPlacesTheRankWhereItsLanguageWritesIt) {
    // The pattern and the word for rank 3 are separate entries, joined when the name is built.
    language.setTexts(LangId::zh, "tilebamboo={rank}条\n3=三");
    Language::setLangId(LangId::zh);
    EXPECT_EQ(Tile(23).GetReadableString(language), "三条");
}

} // namespace vx
