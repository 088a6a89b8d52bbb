/*
 * Writes small SVG sources, packs them and compares the resulting atlases, loose pictures and
 * preview sheet with expected pixels. Sources are given in points and stored at two pixels to the
 * point, so most pixel positions below are twice those in the SVG. Each test must write its art
 * before it packs and can read results only afterwards.
 */
#include "engine/display/PngDecoder.h"
#include "pack/PackTest.h"

namespace vx {
namespace {

using ArtSources = PackTest;

/// The colour at a pixel of the texture's stored part, or just outside it.
QColor pixelOf(const TexturePtr& texture, int x, int y) {
    // The region's corner is added because a texture is only a part of its page; x and y count
    // stored pixels, not points.
    return texture->page()->image().pixelColor(texture->region().topLeft() + QPoint(x, y));
}

TEST_F(ArtSources, APictureUsesPiecesNineSlicesAndFlagsFromElsewhere) {
    writeArt("paint", "<linearGradient id='sun'><stop stop-color='yellow'/></linearGradient>");
    writeArt("wide", R"svg(
        <symbol id="wide" viewBox="0 0 100 40" data-atlas="main">
          <use href="#plate" width="100" height="20"/>
          <use href="#dot" y="20"/>
          <rect x="20" y="20" width="10" height="10" fill="url(#sun)"/>
          <rect x="40" y="20" width="10" height="10" fill="white" opacity="0.5"/>
          <image href="flag:jp" x="60" y="20" width="20" height="20"/>
        </symbol>)svg");
    pack();

    const TexturePtr wide = atlas("main")->getTexture("wide");
    EXPECT_EQ(wide->size(), QSizeF(100, 40));
    // The plate is stretched, yet its green edge keeps its width of 8 pixels: column 7 is the last
    // green one and column 8 is already blue.
    EXPECT_EQ(pixelOf(wide, 7, 20), QColor(Qt::green));
    EXPECT_EQ(pixelOf(wide, 8, 20), QColor(Qt::blue));
    EXPECT_EQ(pixelOf(wide, 199, 39), QColor(Qt::blue));
    // The dot starts at y = 20 points, which is row 40. Its last pixel is (19, 59), and the column
    // after it is clear.
    EXPECT_EQ(pixelOf(wide, 19, 59), QColor(Qt::red));
    EXPECT_EQ(pixelOf(wide, 20, 59).alpha(), 0);
    EXPECT_EQ(pixelOf(wide, 50, 50), QColor(Qt::yellow));
    // Half opacity lowers only the alpha: pixelColor() gives straight colour, so red stays 255
    // while the alpha is about 128.
    EXPECT_EQ(pixelOf(wide, 90, 50).red(), 255);
    EXPECT_NEAR(pixelOf(wide, 90, 50).alpha(), 128, 1);
    // The flag covers columns 120 to 159 and rows 40 to 79, so this is its centre, inside the red
    // disc.
    EXPECT_GT(pixelOf(wide, 140, 60).red(), pixelOf(wide, 140, 60).green() + 100);
}

TEST_F(ArtSources, PicturesOfAnAtlasKeepTheirOwnPixelsAndEdges) {
    writeArt("many", R"svg(
        <symbol id="tile$i" data-for="i: 1..60" data-atlas="main"
                viewBox="0 0 $(1 + floor(70 * random(i))) $(1 + floor(70 * random(i, 2)))">
          <rect width="99" height="99" fill="rgb($i, 0, 0)"/>
        </symbol>)svg");
    pack();

    const TextureAtlasPtr tiles = atlas("main");
    for (int i = 1; i <= 60; ++i) {
        const TexturePtr tile = tiles->getTexture("tile" + QString::number(i));
        // Two more pixels on each side are compared too. They must repeat the tile's own colour,
        // so that neither a neighbour nor an empty gap shows at its edges. Each tile has its
        // number as its red value, which tells neighbours apart.
        const QImage withEdges = tile->page()->image().copy(tile->region().adjusted(-2, -2, 2, 2));
        // Images of different formats never compare as equal, so the expected one takes its format
        // from the copy.
        QImage expected(withEdges.size(), withEdges.format());
        expected.fill(QColor(i, 0, 0));
        EXPECT_TRUE(withEdges == expected) << i;
    }
}

TEST_F(ArtSources, ALargeAtlasIsStoredInSlicesThatEveryReaderReadsAlike) {
    writeArt("paint", R"svg(<linearGradient id="down" x2="0" y2="1">
        <stop stop-color="red"/><stop offset="1" stop-color="blue" stop-opacity="0.5"/></linearGradient>)svg");
    writeArt("big", R"svg(<symbol id="big" viewBox="0 0 600 1100" data-atlas="main">
        <rect width="600" height="1100" fill="url(#down)"/></symbol>)svg");
    pack();

    const QByteArray png = packed("assets/x2/main.png");
    // At 1200 by 2200 pixels the picture is large enough to be sliced, which this marker in the
    // file shows. Qt's reader then has to give the same pixels as the engine's own.
    EXPECT_TRUE(png.contains("vxSL"));
    const QImage byQt = QImage::fromData(png, "PNG").convertedTo(QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(atlas("main")->getTexture("big")->page()->image() == byQt);
}

TEST_F(ArtSources, ALargeAtlasAlsoComesHalvedAsTheClientWouldHalveIt) {
    writeArt("paint", R"svg(<linearGradient id="fade" x2="1" y2="1">
        <stop stop-color="#f80"/><stop offset="1" stop-color="#0ff" stop-opacity="0"/></linearGradient>)svg");
    writeArt("big", R"svg(<symbol id="big" viewBox="0 0 600 1100" data-atlas="main">
        <rect width="600" height="1100" fill="url(#fade)"/><circle cx="300" cy="550" r="99" fill="#fff" opacity="0.3"/>
        </symbol>
        <symbol id="speck" viewBox="0 0 3 3" data-atlas="other"><use href="#dot"/></symbol>)svg");
    pack();

    EXPECT_EQ(TextureAtlas::halvedPictureOf(packed("assets/x2/main.xml")), "main.halved.png");
    const QByteArray full = packed("assets/x2/main.png");
    const QSize size = QImage::fromData(full).size();
    // The last argument asks for one halving while decoding, so the result has the size / 2 that
    // the packed halved picture is read with below.
    const QImage halvedByTheClient = decodePng(full, size, 1);
    // Kept with straight alpha, as PNG keeps it, and still the very same pixels: no channel of a premultiplied pixel
    // exceeds its alpha, and such a channel comes back whole from straight alpha in 8 bits.
    EXPECT_TRUE(decodePng(packed("assets/x2/main.halved.png"), size / 2) == halvedByTheClient);

    EXPECT_EQ(TextureAtlas::halvedPictureOf(packed("assets/x2/other.xml")), "");
    // An atlas with only a tiny picture gets no halved file.
    EXPECT_FALSE(QFile::exists(folder.filePath("package/assets/x2/other.halved.png")));
}

TEST_F(ArtSources, FramesAreTrimmedAndKeepTheirPlace) {
    writeArt("run", R"svg(
        <symbol id="run" viewBox="0 0 50 30" data-frames="9..11" data-loose="clip/a b_$(pad(frame, 5)).png">
          <rect data-if="frame > 9" data-let="left: 40 * t" x="$left" y="5" width="10" height="4"/>
        </symbol>)svg");
    write("layouts/main/Run.yaml", "sequence: run");
    pack();

    EXPECT_EQ(symbol("Run")->totalFrames(), 3);
    EXPECT_EQ(atlas("main")->getNames(), QStringList({"run0009", "run0010", "run0011"}));
    // The first frame draws nothing, as its condition needs a number above 9, yet it keeps the
    // full size of the symbol.
    EXPECT_EQ(atlas("main")->getTexture("run0009")->size(), QSizeF(50, 30));
    for (const TexturePtr& middle :
         {atlas("main")->getTexture("run0010"), Texture::fromPng(packed("assets/x2/clip/a b_00010.png"), ART_SCALE)}) {
        EXPECT_EQ(middle->size(), QSizeF(50, 30));
        // Over three frames t runs 0, 0.5, 1, so the middle one has left = 40 * 0.5 = 20. Trimming
        // keeps that offset in the content rectangle, in the atlas and in the loose file alike.
        EXPECT_EQ(middle->contentRect(), QRectF(20, 5, 10, 4));
    }
}

TEST_F(ArtSources, ThePreviewShowsOnlyThePicturesAskedFor) {
    ASSERT_TRUE(run({"preview", "assets", "sheet.png", "d*"}).succeeded);
    const QImage sheet(folder.filePath("sheet.png"));
    // Gathering the colours of the whole sheet makes the check independent of where the pictures
    // are placed on it.
    std::set<QRgb> colors;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            colors.insert(sheet.pixel(x, y));
    EXPECT_TRUE(colors.contains(qRgb(255, 0, 0)));
    EXPECT_FALSE(colors.contains(qRgb(0, 0, 255)));
    // A pattern that matches no picture makes the command fail.
    EXPECT_FALSE(run({"preview", "assets", "sheet.png", "nothing"}).succeeded);
}

} // namespace
} // namespace vx
