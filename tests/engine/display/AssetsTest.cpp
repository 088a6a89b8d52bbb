/*
 * Checks how pictures and atlas descriptions are parsed, and how the asset manager loads a queue
 * of them. The manager gets its bytes from a fetch function that looks them up in `files` and
 * replies later on the test's clock, so nothing arrives until a test advances it. Callbacks gather
 * the progress and the failures for comparison afterwards. Sizes are given in pixels in the
 * descriptions and come out in points, two pixels to a point in these tests.
 */
#include "DisplayTest.h"
#include "engine/base/Guard.h"
#include "engine/display/AssetManager.h"
#include "engine/display/Image.h"

#include <QtEndian>

#include <zlib.h>

namespace vx {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

QByteArray atlasOf(const QByteArray& textures, const QByteArray& attributes = {}) {
    return "<?xml version='1.0'?><TextureAtlas imagePath='a.png'" + attributes + ">" + textures + "</TextureAtlas>";
}

class Assets : public DisplayTest {
protected:
    /// Answers each request from `files`, one a millisecond.
    AssetManager::Fetch slowFetch() {
        // The counter belongs to the function object and grows with each request, so replies come
        // in the order of the requests: the first after 1 ms, the second after 2 ms. `files` is
        // read when the reply falls due, and a name that is absent there gives an empty reply.
        return [this, delay = 0ms](const QString& url, Lifetime& wanted, const AssetManager::Reply& reply) mutable {
            clock.after(wanted, ++delay, [this, url, reply] {
                reply(files.contains(url) ? std::optional(files.value(url)) : std::nullopt);
            });
        };
    }

    const QByteArray png = toPng(filled(40, 20, RED));
    // The names are deliberately out of order and in mixed case. Only `clip_a` has a frame: 20 by
    // 10 pixels kept out of 60 by 30, starting 4 from the left and 6 from the top.
    const QByteArray xml = atlasOf("<SubTexture name='clip_B' x='0' y='0' width='20' height='20'/>"
                                   "<SubTexture name='other' x='0' y='0' width='2' height='2'/>"
                                   "<SubTexture name='clip_a' x='20' y='0' width='20' height='10'"
                                   " frameX='-4' frameY='-6' frameWidth='60' frameHeight='30'/>");
    QHash<QString, QByteArray> files;
    std::vector<double> progress;
};

/// A picture whose header claims a row more than it holds, with every checksum right: it can only fail to decode.
QByteArray shortOfARow(const QByteArray& png) {
    // The header's data follows the signature, its length and its type, and its checksum covers its type too.
    constexpr int TYPE = 12;
    // The type starts at 12, after 8 bytes of signature and 4 of length. Four bytes of type and
    // four of width put the height at 20.
    constexpr int HEIGHT = TYPE + 8;
    // The type's 4 bytes and the header's 13 bytes of data end at 29, where the checksum begins.
    constexpr int CHECKSUM = TYPE + 4 + 13;
    QByteArray file = png;
    qToBigEndian(qFromBigEndian<quint32>(file.constData() + HEIGHT) + 1, file.data() + HEIGHT);
    // This has to follow the change of the height, since the sum covers those bytes: the 17 from
    // the type to the end of the data.
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(file.constData() + TYPE), CHECKSUM - TYPE)),
                 file.data() + CHECKSUM);
    return file;
}

TEST_F(Assets, AnAtlasMeasuresInPointsAndIsDecodedOnlyWhenDrawn) {
    const TextureAtlasPtr atlas = TextureAtlas::parse(xml, png);
    // The order ignores case; by character codes `clip_B` would come first.
    EXPECT_THAT(atlas->getNames("clip"), ElementsAre("clip_a", "clip_B"));
    EXPECT_EQ(atlas->getTexture("absent"), nullptr);

    const TexturePtr trimmed = atlas->getTextures("clip").front();
    // The bounds are those of the untrimmed frame, 60 by 30 pixels, or 30 by 15 points. The
    // content lies at 4 / 2 and 6 / 2 within it and measures 10 by 5.
    EXPECT_EQ(stage->add<Image>(trimmed)->bounds(), QRectF(0, 0, 30, 15));
    EXPECT_EQ(trimmed->contentRect(), QRectF(2, 3, 10, 5));
    EXPECT_FALSE(trimmed->page()->isDecoded());

    EXPECT_EQ(colorAt(5, 5), RED);
    // Dropping the decoded pixels must not lose the picture: the next drawing has to bring them
    // back.
    trimmed->page()->releaseImage();
    EXPECT_EQ(colorAt(5, 5), RED);
}

TEST_F(Assets, ALoosePictureCarriesItsOwnFrame) {
    QImage picture = filled(4, 4, RED);
    // The numbers are pixels, in the same form as an atlas entry's frame. At two pixels to a point
    // they give a size of 50 by 30 with the content at 5, 10.
    picture.setText("frame", "-10,-20,100,60");
    const TexturePtr texture = Texture::fromPng(toPng(picture), 2);
    EXPECT_EQ(texture->size(), QSizeF(50, 30));
    EXPECT_EQ(texture->contentRect(), QRectF(5, 10, 2, 2));
}

TEST_F(Assets, EveryCutOrFlippedByteOfAPictureIsAnError) {
    for (qsizetype at = 0; at < png.size(); ++at) {
        QByteArray flipped = png;
        // Inverting all the bits guarantees that the byte differs, whatever it was.
        flipped[at] = static_cast<char>(~flipped[at]);
        EXPECT_THROW(Texture::fromPng(flipped), Error) << at;
        // The cuts run from an empty file to one that lacks just its last byte.
        EXPECT_THROW(Texture::fromPng(png.left(at)), Error) << at;
    }
    // This file is intact, so it is refused for its width alone.
    EXPECT_THROW(Texture::fromPng(toPng(filled(9000, 1, RED))), Error);
}

TEST_F(Assets, ADamagedDescriptionIsAnError) {
    // After the empty, foreign, cut-off and incomplete descriptions come rectangles that do not
    // fit the picture of 40 by 20. The first ends at 30 + 20 = 50 and the second has a negative
    // width. In the last, x plus width overflows 32 bits and would wrap to -2, which a plain
    // comparison with 40 would let through.
    for (const QByteArray& damaged :
         {QByteArray(), QByteArray("<other/>"), xml.chopped(5), atlasOf("<SubTexture name='a' x='0' y='0' width='5'/>"),
          atlasOf("<SubTexture name='a' x='30' y='0' width='20' height='20'/>"),
          atlasOf("<SubTexture name='a' x='9' y='0' width='-5' height='5'/>"),
          atlasOf("<SubTexture name='a' x='2147483647' y='0' width='2147483647' height='5'/>")})
        EXPECT_THROW(TextureAtlas::parse(damaged, png), Error) << damaged.toStdString();
}

TEST_F(Assets, TheQueueNamesWhatItLoadsAndGoesOnAfterFailures) {
    // `x2/half.png` is enqueued below but left out here, so its request gets an empty reply.
    files = {{"x2/table.xml?v=1.5", xml}, {"x2/table.png?v=1.5", png}, {"x2/win/star 1.png", png},
             {"audio/click.mp3", "beep"}, {"notes.xml", "<notes/>"},   {"x2/broken.png", "junk"},
             {"x2/half.xml", xml}};
    AssetManager manager(slowFetch());
    for (const char* url :
         {"x2/table.xml?v=1.5", "x2/table.png?v=1.5", "notes.xml", "x2/broken.png", "x2/half.xml", "x2/half.png"})
        manager.enqueue(url);
    // The second argument replaces the name that would otherwise be taken from the address, as
    // `table` is from `x2/table.xml?v=1.5`.
    manager.enqueue("x2/win/star 1.png", "win/star 1.png");
    manager.enqueue("audio/click.mp3", "click_mp3");

    QStringList failures;
    manager.failed.connect(lifetime, [&](const QString& url, const QString&) { failures << url; });
    manager.loadQueue(lifetime, [&](double fraction) {
        progress.push_back(fraction);
        // The atlas needs both its description and its picture, and is expected only with the last
        // report, even though both have arrived long before.
        EXPECT_EQ(manager.getTextureAtlas("table") != nullptr, fraction == 1);
    });
    clock.advance(1s);

    // Eight files are queued, so each counts for 1 / 8, whether it loads or fails.
    EXPECT_THAT(progress, ElementsAre(0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1));
    // `x2/half.xml` arrives intact but is reported too, because its picture is missing.
    EXPECT_THAT(failures, UnorderedElementsAre("x2/broken.png", "x2/half.xml", "x2/half.png"));
    EXPECT_EQ(manager.getTexture("win/star 1.png")->width(), 20);
    EXPECT_EQ(manager.getTexture("clip_B")->width(), 10);
    EXPECT_EQ(manager.getSound("click_mp3"), "beep");
    EXPECT_EQ(manager.getXml("notes"), "<notes/>");
    EXPECT_EQ(manager.getTexture("broken"), nullptr);
    EXPECT_EQ(manager.getTextureAtlas("half"), nullptr);
}

TEST_F(Assets, ThePictureAtHalfItsSizeThatADescriptionNamesIsDrawnInPlaceOfTheFullOneHalved) {
    const QByteArray whole = "<SubTexture name='whole' x='0' y='0' width='40' height='20'/>";
    const QByteArray names = atlasOf(whole, " halvedImagePath='a.halved.png'");
    // Blue, so that it shows which of the two is drawn.
    const QByteArray halved = toPng(filled(20, 10, BLUE));
    // A halved picture in the same folder is fetched as a third file although nobody enqueued it,
    // so the steps become thirds.
    const std::vector<double> withIt{1.0 / 3, 2.0 / 3, 1};
    const std::vector<double> without{0.5, 1};
    struct Case {
        const char* what;
        QByteArray xml;
        std::optional<QByteArray> halved;
        Rgb atDensityOne;
        std::vector<double> progress;
        int failures;
    };
    // In the last case the header of a picture 9 rows high claims 10, so its size is the expected
    // 20 by 10 and the damage shows only on decoding. The full picture then has to step in without
    // a failure being counted.
    const Case cases[] = {
        {"named", names, halved, BLUE, withIt, 0},
        {"not named", atlasOf(whole), halved, RED, without, 0},
        {"named in another folder", atlasOf(whole, " halvedImagePath='x1/a.png'"), halved, RED, without, 0},
        {"missing", names, std::nullopt, RED, withIt, 1},
        {"damaged", names, halved.chopped(1), RED, withIt, 1},
        {"of another size", names, toPng(filled(20, 11, BLUE)), RED, withIt, 1},
        {"undecodable", names, shortOfARow(toPng(filled(20, 9, BLUE))), RED, withIt, 0},
    };
    for (const Case& c : cases) {
        files = {{"x2/a.xml?v=1", c.xml}, {"x2/a.png?v=1", png}};
        // The key shows the address expected for the halved picture: the folder and the query are
        // those of the other files.
        if (c.halved)
            files.insert("x2/a.halved.png?v=1", *c.halved);
        AssetManager manager(slowFetch());
        manager.enqueue("x2/a.xml?v=1");
        manager.enqueue("x2/a.png?v=1");
        int failures = 0;
        manager.failed.connect(lifetime, [&] { ++failures; });
        // Failures are counted from both sources, the manager's own signal and the general report,
        // so the expected number is their sum.
        failureReported().connect(lifetime, [&] { ++failures; });
        progress.clear();
        manager.loadQueue(lifetime, [&](double fraction) { progress.push_back(fraction); });
        clock.advance(1s);
        EXPECT_EQ(progress, c.progress) << c.what;
        EXPECT_EQ(failures, c.failures) << c.what;

        const TexturePtr texture = manager.getTexture("whole");
        ASSERT_NE(texture, nullptr) << c.what;
        const auto image = stage->add<Image>(texture);
        // At this density the picture, with its two pixels to a point, is wanted at half its size.
        // Blue then shows that the halved file was used, red that the full one was reduced.
        TexturePage::setScreenDensity(1);
        EXPECT_EQ(colorAt(5, 5), c.atDensityOne) << c.what;
        EXPECT_EQ(texture->page()->image().size(), QSize(20, 10)) << c.what;
        TexturePage::setScreenDensity(2);
        EXPECT_EQ(colorAt(5, 5), RED) << c.what << ": the full picture where it is not halved";
        // The density is set on the class and not on one page, so it would carry over into the
        // next case.
        TexturePage::setScreenDensity(0);
        image->removeFromParent();
        // The connections refer to `failures`, a local of this round, so they have to end before
        // it goes out of scope.
        lifetime.end();
    }
}

TEST_F(Assets, AnEmptyQueueIsCompleteAndADestroyedManagerSilent) {
    auto manager = std::make_unique<AssetManager>(slowFetch());
    // Nothing is queued yet, so this call reports 1 at once; it is the first entry in the expected
    // progress.
    manager->loadQueue(lifetime, [&](double fraction) { progress.push_back(fraction); });
    manager->enqueue("a.mp3");
    manager->enqueue("b.mp3");
    manager->loadQueue(lifetime, [&](double fraction) {
        progress.push_back(fraction);
        // The manager is destroyed from within its own callback, after one file of two. The second
        // reply must not lead to another report.
        manager.reset();
    });
    clock.advance(1s);
    EXPECT_THAT(progress, ElementsAre(1, 0.5));
}

} // namespace
} // namespace vx
