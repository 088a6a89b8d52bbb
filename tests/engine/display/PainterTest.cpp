/*
 * Draws small scenes and compares single pixels with colours worked out by hand. Most tests read
 * the stage through `colorAt`; those about `rasterize` look at the picture it returns and at the
 * rectangle it covers. Pixels are usually taken on either side of an edge, so that an error of one
 * pixel shows.
 */
#include "DisplayTest.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"

#include <QPainter>

namespace vx {
namespace {

using Painting = DisplayTest;

TEST_F(Painting, ChildrenAreDrawnInOrderUnderTheirAncestorsAlpha) {
    addQuad(*stage, {0, 0, 20, 20}, RED);
    const auto group = stage->add<Sprite>();
    addQuad(*group, {10, 10, 20, 20}, BLUE);
    // It comes last and covers the stage, so it would hide everything if invisible children were
    // drawn.
    addQuad(*group, {0, 0, 200, 200}, GREEN)->setVisible(false);
    EXPECT_EQ(colorAt(5, 5), RED);
    EXPECT_EQ(colorAt(15, 15), BLUE);

    group->setAlpha(0.5);
    // This point lies outside the red quad: half of blue's 255 over black gives about 128.
    EXPECT_NEAR(qBlue(colorAt(25, 25)), 128, 2);
}

TEST_F(Painting, ANineSliceKeepsItsBordersUntilTheyNoLongerFit) {
    QImage picture = filled(60, 60, RED);
    QPainter(&picture).fillRect(20, 20, 20, 20, Qt::blue);
    const auto image = stage->add<Image>(Texture::fromImage(picture, 2));
    image->setScale9Grid(QRectF(10, 10, 10, 10));

    // The borders keep their 10 points and the middle stretches, from 10 to 140 across and from 10
    // to 80 down.
    image->setSize(150, 90);
    EXPECT_EQ(colorAt(9, 45), RED);
    EXPECT_EQ(colorAt(10, 10), BLUE);
    EXPECT_EQ(colorAt(139, 79), BLUE);
    EXPECT_EQ(colorAt(140, 45), RED);

    // The two borders need 20 points and get 12, so the middle column vanishes: two columns of
    // three rows leave 6 patches.
    image->setWidth(12);
    EXPECT_EQ(image->patches().size(), 6);
    EXPECT_EQ(colorAt(11, 45), RED);
    EXPECT_EQ(colorAt(12, 45), BLACK);
}

TEST_F(Painting, ATrimmedTextureIsDrawnWhereItWasInItsFrame) {
    QImage picture = filled(40, 20, RED);
    QPainter(&picture).fillRect(20, 0, 20, 20, Qt::white);
    const auto page = std::make_shared<TexturePage>(picture);
    const auto image =
        stage->add<Image>(std::make_shared<Texture>(page, QRect(20, 0, 20, 20), QRect(-40, -20, 100, 60), 2));
    // Tinting multiplies the colours, so only the white half of the page can turn green. The frame
    // puts it at 40 / 2 and 20 / 2, 10 points wide and high.
    image->setColor(GREEN);

    EXPECT_EQ(image->bounds(), QRectF(0, 0, 50, 30));
    EXPECT_EQ(colorAt(20, 10), GREEN);
    EXPECT_EQ(colorAt(19, 10), BLACK);
    EXPECT_EQ(colorAt(30, 10), BLACK);
}

TEST_F(Painting, MasksClipFromTheListOrFromTheObjectsOwnSpace) {
    const auto quad = addQuad(*stage, {50, 0, 100, 100}, RED);
    const auto circle = make<Shape>();
    circle->drawCircle(50, 50, 50);
    // The circle is on no display list, so it is placed in the quad's own space and its centre
    // falls on 100, 50 of the stage.
    quad->setMask(circle);
    EXPECT_EQ(colorAt(140, 50), RED);
    EXPECT_EQ(colorAt(55, 5), BLACK);

    // This mask is on the stage and counts where it stands there. It reaches to 60 and the quad
    // begins at 50, which leaves a strip of 10.
    quad->setMask(addQuad(*stage, {0, 0, 60, 60}, GREEN));
    EXPECT_EQ(colorAt(55, 5), RED);
    EXPECT_EQ(colorAt(65, 5), BLACK);
    EXPECT_EQ(colorAt(5, 5), BLACK) << "the mask itself is not drawn";
}

TEST_F(Painting, AColorMatrixRecoloursAWholeSubtree) {
    const auto seat = stage->add<Sprite>();
    addQuad(*seat, {10, 10, 20, 20}, RED);
    seat->setFilter(
        ColorMatrixFilter{{0.2, 0.7, 0.1, 0, 0, 0.2, 0.7, 0.1, 0, 0, 0.2, 0.7, 0.1, 0, 0, 0, 0, 0, 0.8, 0}});

    const Raster raster = rasterize(*seat, 2);
    EXPECT_EQ(raster.rect, QRectF(10, 10, 20, 20));
    EXPECT_EQ(raster.image.size(), QSize(40, 40));
    // Red contributes 0.2 * 255 = 51 to each colour, and the alpha becomes 0.8 * 255 = 204.
    EXPECT_EQ(raster.image.pixelColor(20, 20).rgba(), qRgba(51, 51, 51, 204));
}

TEST_F(Painting, AGlowFadesOutBehindTheObjectAndLeavesItsBoundsAlone) {
    const auto quad = addQuad(*stage, {50, 50, 100, 100}, RED);
    quad->setFilter(GlowFilter{.color = GREEN, .blur = 30});

    EXPECT_EQ(quad->width(), 100);
    EXPECT_EQ(colorAt(51, 100), RED);
    EXPECT_NEAR(qGreen(colorAt(49, 100)), 125, 10);
    // Both pixels lie equally far outside the quad, which covers 50 to 150, so the glow has to be
    // symmetrical.
    EXPECT_EQ(colorAt(35, 100), colorAt(164, 100));
    EXPECT_LT(qGreen(colorAt(35, 100)), 40);
    EXPECT_EQ(colorAt(19, 100), BLACK);
}

TEST_F(Painting, NothingGivesNoPictureAndAHugeObjectABoundedOne) {
    EXPECT_TRUE(rasterize(*make<Sprite>(), 2).image.isNull());
    // At two pixels a unit this would need a picture two thousand million pixels wide. The picture
    // is bounded, while its rectangle still covers the whole object.
    const Raster huge = rasterize(*make<Quad>(1e9, 10), 2);
    EXPECT_LE(huge.image.width(), 4096);
    EXPECT_GE(huge.rect.width(), 1e9);
}

} // namespace
} // namespace vx
