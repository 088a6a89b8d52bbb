/*
 * Drives the tile bar, the discard pile and the dice of a Solvarra table and checks them by what
 * they show: tile positions, textures, frames and the codes told to a listener. The fixture reads
 * the player's bar as pairs of code and gap, so a test states order and spacing together. Where a
 * tap or a discard sets tiles moving, the test advances the clock before it measures.
 */
#include "client/config/Language.h"
#include "scenarios/solvarra/SolvarraViewTest.h"

#include <set>

namespace vx {

namespace {

using testing::ElementsAre;
using testing::Pair;

class SolvarraTiles : public SolvarraViewTest {
protected:
    SVTileBar& bar() const { return *table->ownTiles; }

    /// Each tile's code, and the gap before it.
    std::vector<std::pair<int, int>> row() const {
        std::vector<std::pair<int, int>> tiles;
        double right = 0;
        // `std::exchange` hands back the previous tile's right edge while storing this one's, so
        // the first gap is measured from the bar's own left edge, 0.
        for (const auto& tile : bar().tiles())
            tiles.emplace_back(tile->value, qRound(tile->x() - std::exchange(right, tile->bounds().right())));
        return tiles;
    }
    void discard(int count) const {
        for (int i = 0; i < count; ++i)
            table->pile->append(TileData());
    }
};

TEST_F(SolvarraTiles, EveryTileHasAFaceAndANameAndAnyOtherCodeLiesFaceDown) {
    // The reference for codes that are no tile: their texture must equal this one, and a valid
    // code's must differ.
    const TexturePtr back = make<SVTile>(Tile::FACE_DOWN)->texture();
    ASSERT_TRUE(back);
    std::set<QString> names;
    for (int code = -2; code < 60; ++code) {
        const TexturePtr picture = make<SVTile>(code)->texture();
        EXPECT_TRUE(picture) << code;
        EXPECT_EQ(picture != back, Tile(code).isValid()) << code;
        if (Tile(code).isValid())
            names.insert(Tile(code).GetReadableString(Language::Obj()));
    }
    EXPECT_EQ(names.size(), 35);
}

TEST_F(SolvarraTiles, APlainHandIsSortedAndADrawnTileWaitsAtTheEnd) {
    bar().showTiles({{25, 11, 47}});
    bar().appendTile(13);
    EXPECT_THAT(row(), ElementsAre(Pair(11, 0), Pair(25, 2), Pair(47, 2), Pair(13, 9)));
    // Removing 25 also sorts the waiting 13 into the hand, with the ordinary gap of 2. The bar
    // holds no 39, so that call must change nothing.
    bar().remove(25);
    bar().remove(39);
    EXPECT_THAT(row(), ElementsAre(Pair(11, 0), Pair(13, 2), Pair(47, 2)));

    // Groups keep the order given, so 45 stays before 12. A gap of 9 parts two groups, and the
    // empty one adds no second gap.
    bar().showTiles({{45, 12}, {}, {51, 22}});
    EXPECT_THAT(row(), ElementsAre(Pair(45, 0), Pair(12, 2), Pair(51, 9), Pair(22, 2)));
    EXPECT_NEAR(bar().bounds().center().x(), 512, 0.01);
}

TEST_F(SolvarraTiles, OnlyANewChoiceOtherThanTheJokerIsTold) {
    std::vector<int> chosen;
    Lifetime listening;
    bar().onClickTile.connect(listening, [&](int code) { chosen.push_back(code); });
    bar().showTiles({{11, 25, 25, 51}});
    // Index 3 is the 51, which is not told. Index 0 tells 11 once, its second tap being no new
    // choice, and index 2 tells 25.
    for (const int index : {3, 0, 0, 2}) {
        tap(*bar().tiles()[index]);
        advance(300ms);
    }
    bar().setEnabled(false);
    tap(*bar().tiles()[0]);
    EXPECT_THAT(chosen, ElementsAre(11, 25));
    EXPECT_EQ(bar().tiles()[0]->y(), 0);
    EXPECT_TRUE(find("tileHighlight").bounds().contains(bar().tiles()[2]->bounds()));

    // Read before the removal, which takes the tile out of the row. Both index 1 and index 2 hold
    // 25, and the place returned must be that of the chosen one.
    const QPointF lifted = bar().position() + bar().tiles()[2]->position();
    EXPECT_EQ(bar().remove(25), lifted);
    EXPECT_FALSE(isShown("tileHighlight"));
}

TEST_F(SolvarraTiles, AChosenTileRisesIntoTheRoomThatItsNeighboursMakeAndIsFramedALittleHigh) {
    bar().showTiles({{11, 12, 13}});
    const auto& tiles = bar().tiles();
    std::vector<QRectF> resting;
    for (const auto& tile : tiles)
        resting.push_back(tile->origin());
    tap(*tiles[1]);
    advance(300ms);

    const QRectF frame = find("tileHighlight").bounds();
    // Half of what the frame is wider than a tile. With a frame 10 wider, room is 5: the
    // neighbours move 5 outwards and the chosen tile 2.5 to the left.
    const double room = (frame.width() - resting[1].width()) / 2;
    EXPECT_NEAR(tiles[0]->x(), resting[0].x() - room, 0.01);
    EXPECT_NEAR(tiles[1]->x(), resting[1].x() - room / 2, 0.01);
    EXPECT_NEAR(tiles[2]->x(), resting[2].x() + room, 0.01);
    EXPECT_NEAR(frame.center().x(), tiles[1]->bounds().center().x(), 0.01);
    EXPECT_NEAR(frame.center().y(), tiles[1]->bounds().center().y() - 1.5, 0.01);
}

TEST_F(SolvarraTiles, ThePileFillsRowsOfSevenAndFollowsTheLast) {
    discard(14);
    advance(1s);
    EXPECT_FALSE(isShown("discardPileThumb"));

    // Sixteen tiles make rows of 7, 7 and 2, so the last lies second in its row, one tile width
    // and a gap of 2 from the left.
    discard(2);
    advance(1s);
    const QRectF last = viewsOf<SVTile>().back()->boundsIn(*table->pile);
    EXPECT_NEAR(last.left(), last.width() + 2, 0.01);
    EXPECT_NEAR(last.bottom(), 179, 0.01);
    EXPECT_TRUE(isShown("discardPileThumb"));

    // No time passes before the reset, so a tile that has just been added must not turn up
    // afterwards.
    discard(1);
    table->pile->reset();
    advance(1s);
    EXPECT_EQ(table->pile->tilesOnTables(), 0);
    EXPECT_FALSE(isShown("discardPileThumb"));
}

TEST_F(SolvarraTiles, TheDiceIgnoreNumbersWithoutAPicture) {
    // A number with a picture goes first, so that the ignored ones have a frame to leave alone: 12
    // gives frame 20, and neither 13 nor 10 may move it.
    table->dice->changeDice(12);
    table->dice->changeDice(13);
    table->dice->changeDropAnimation(10);
    EXPECT_EQ(table->dice->currentFrame(), 20);
    table->dice->changeDropAnimation(9);
    table->dice->changeDice(0);
    EXPECT_EQ(table->dice->currentFrame(), 8);
}

} // namespace

} // namespace vx
