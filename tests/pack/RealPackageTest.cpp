/*
 * Checks the finished package in VX_PACKAGE_DIR, not one made by the test, so it must have been
 * built beforehand. The client's own asset lists and decoders are applied to it: listed pictures
 * must parse, halved atlases must match what the decoder would give, sounds must keep to a range
 * of loudness, and texts must be drawn by the packaged fonts. Most tests walk folders or lists, so
 * new assets are covered without a change here.
 */
#include "client/config/EmbeddedAssets.h"
#include "client/config/FontPackage.h"
#include "engine/display/Fonts.h"
#include "engine/display/Png.h"
#include "engine/display/PngChunks.h"
#include "engine/display/PngDecoder.h"
#include "engine/platform/Mp3.h"
#include "pack/PackTest.h"

#include <QDirIterator>
#include <QGlyphRun>
#include <QTextLayout>

namespace vx {
namespace {

using RealPackage = EngineTest;

const QString PACKAGE = VX_PACKAGE_DIR "/";

/// The families that end up drawing a text; "missing" stands for a character that none has.
QSet<QString> familiesDrawing(const QString& text, const QString& fontName) {
    // Glyph runs exist only after a line has been laid out. Where the font lacks a character, Qt
    // turns to other fonts, and their glyphs come as runs with their own family name.
    QTextLayout layout(text, Fonts::Obj().font(fontName, true));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QSet<QString> families;
    // Glyph 0 is the one a font shows for a character it does not have.
    for (const QGlyphRun& run : layout.glyphRuns())
        families << (run.glyphIndexes().contains(0) ? "missing" : run.rawFont().familyName());
    return families;
}

TEST_F(RealPackage, HoldsEveryPictureAndSoundThatTheClientLists) {
    for (const QString& name : EmbeddedAssets::getAtlasNames()) {
        const QString path = PACKAGE + EmbeddedAssets::mainAssetPath + name;
        EXPECT_NO_THROW(TextureAtlas::parse(contentOf(path + ".xml"), contentOf(path + ".png"))) << qPrintable(name);
    }
    for (const QString& path : EmbeddedAssets::getTextureNames())
        EXPECT_NO_THROW(Texture::fromPng(contentOf(PACKAGE + EmbeddedAssets::mainAssetPath + path)))
            << qPrintable(path);
    for (const QString& name : EmbeddedAssets::getSoundNames() + QStringList{"mouseClick"})
        EXPECT_TRUE(QFile::exists(PACKAGE + EmbeddedAssets::soundAssetPath + name + ".mp3")) << qPrintable(name);
}

/// The largest difference of a channel between two pictures of the same size.
int largestDifference(const QImage& one, const QImage& other) {
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            // The four shifts reach blue, green, red and alpha, so a difference in transparency
            // counts as well.
            for (const int shift : {0, 8, 16, 24})
                largest = std::max(largest, std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)));
        }
    }
    return largest;
}

TEST_F(RealPackage, EveryLargeAtlasComesAtHalfItsSizeAsTheClientWouldHalveIt) {
    QStringList halved;
    QDirIterator description(PACKAGE + EmbeddedAssets::mainAssetPath, {"*.xml"}, QDir::Files);
    while (description.hasNext()) {
        const QString path = description.next().chopped(4);
        SCOPED_TRACE(path.toStdString());
        const QByteArray full = contentOf(path + ".png");
        const QString file = TextureAtlas::halvedPictureOf(contentOf(path + ".xml"));
        const std::vector<PngChunk> chunks = readPngChunks(full);
        // The sliced form and the halved copy go together: an atlas with one but not the other
        // fails, in either direction.
        const bool isSliced = std::ranges::find(chunks, std::string_view("vxSL"), &PngChunk::type) != chunks.end();
        EXPECT_EQ(file.isEmpty(), !isSliced) << "large pictures are stored in slices";
        if (file.isEmpty())
            continue;
        halved << description.fileName().chopped(4);
        const QByteArray copy = contentOf(description.path() + "/" + file);
        const QSize size = inspectPng(full).size;
        EXPECT_EQ(inspectPng(copy).size, size / 2);
        // The last argument counts halvings. The stored copy must equal the full picture halved
        // once while decoding, pixel for pixel, so the client may use either.
        EXPECT_TRUE(decodePng(copy, size / 2) == decodePng(full, size, 1));
        // Halved again, each square of the copy has been rounded once before.
        EXPECT_LE(largestDifference(decodePng(copy, size / 2, 1), decodePng(full, size, 2)), 1);
    }
    // Without this the loop could skip every atlas and the test would still pass.
    EXPECT_THAT(halved, testing::IsSupersetOf({"preloader", "lobby_common", "game_NiuNiu", "game_Solvarra"}));
}

TEST_F(RealPackage, EverySoundIsAudibleAndLeavesHeadroom) {
    QDirIterator file(PACKAGE + EmbeddedAssets::soundAssetPath, {"*.mp3"}, QDir::Files, QDirIterator::Subdirectories);
    // An empty folder would otherwise pass without a sound having been checked.
    ASSERT_TRUE(file.hasNext());
    while (file.hasNext()) {
        SCOPED_TRACE(file.next().toStdString());
        int peak = 0;
        for (const int sample : decodeMp3(contentOf(file.filePath())).samples)
            peak = std::max(peak, std::abs(sample));
        // The peak is measured against 16-bit full scale, so the limits of -18 and -3 are peaks of
        // about 4125 and 23198. Silence gives minus infinity and fails the lower one.
        const double decibels = 20 * std::log10(peak / 32768.0);
        EXPECT_THAT(decibels, testing::AllOf(testing::Gt(-18), testing::Lt(-3)));
    }
}

TEST_F(RealPackage, TextsUseThePackagedFacesAndNicknamesTheDevices) {
    const std::array<const char*, 3> samples[] = {
        {"vi_VN", "Đăng nhập", ""}, {"zh_CN", "登录", " zh"}, {"th_TH", "เข้าสู่ระบบ", " th"}, {"km_KH", "ចូល", " km"}};
    for (const auto& [folder, text, suffix] : samples) {
        SCOPED_TRACE(folder);
        const auto fonts = FontPackage::load(contentOf(PACKAGE + "assets/fonts/" + folder + ".fonts"));
        ASSERT_TRUE(fonts);
        fonts->apply();
        // Exactly one family may draw the whole text, so a single character taken from a fallback
        // font fails this.
        EXPECT_THAT(familiesDrawing(text, "VX-Sans"), testing::ElementsAre(QString("VX Sans") + suffix));
        EXPECT_THAT(familiesDrawing(text, "VX-Serif"), testing::ElementsAre(QString("VX Serif") + suffix));
        // A nickname may use any family, as long as no character is left without a glyph.
        EXPECT_FALSE(familiesDrawing("Zoë 龘 뷁 ゑ ฬ ឪ", "VX-Sans").contains("missing"));
    }
}

} // namespace
} // namespace vx
