#include "DisplayTest.h"
#include "engine/base/Guard.h"
#include "engine/display/AssetManager.h"
#include "engine/display/Image.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

QByteArray atlasOf(const QByteArray& textures) {
    return "<?xml version='1.0'?><TextureAtlas imagePath='a.png'>" + textures + "</TextureAtlas>";
}

class Assets : public DisplayTest {
protected:
    /// Answers each request from `files`, one a millisecond.
    AssetManager::Fetch slowFetch() {
        return [this, delay = 0ms](const QString& url, Lifetime& wanted, const AssetManager::Reply& reply) mutable {
            clock.after(wanted, ++delay, [this, url, reply] {
                reply(files.contains(url) ? std::optional(files.value(url)) : std::nullopt);
            });
        };
    }

    const QByteArray png = toPng(filled(40, 20, RED));
    const QByteArray xml = atlasOf("<SubTexture name='clip_B' x='0' y='0' width='20' height='20'/>"
                                   "<SubTexture name='other' x='0' y='0' width='2' height='2'/>"
                                   "<SubTexture name='clip_a' x='20' y='0' width='20' height='10'"
                                   " frameX='-4' frameY='-6' frameWidth='60' frameHeight='30'/>");
    QHash<QString, QByteArray> files;
    std::vector<double> progress;
};

TEST_F(Assets, AnAtlasMeasuresInPointsAndIsDecodedOnlyWhenDrawn) {
    const TextureAtlasPtr atlas = TextureAtlas::parse(xml, png);
    EXPECT_THAT(atlas->getNames("clip"), ElementsAre("clip_a", "clip_B"));
    EXPECT_EQ(atlas->getTexture("absent"), nullptr);

    const TexturePtr trimmed = atlas->getTextures("clip").front();
    EXPECT_EQ(stage->add<Image>(trimmed)->bounds(), QRectF(0, 0, 30, 15));
    EXPECT_EQ(trimmed->contentRect(), QRectF(2, 3, 10, 5));
    EXPECT_FALSE(trimmed->page()->isDecoded());

    EXPECT_EQ(colorAt(5, 5), RED);
    trimmed->page()->releaseImage();
    EXPECT_EQ(colorAt(5, 5), RED);
}

TEST_F(Assets, ALoosePictureCarriesItsOwnFrame) {
    QImage picture = filled(4, 4, RED);
    picture.setText("frame", "-10,-20,100,60");
    const TexturePtr texture = Texture::fromPng(toPng(picture), 2);
    EXPECT_EQ(texture->size(), QSizeF(50, 30));
    EXPECT_EQ(texture->contentRect(), QRectF(5, 10, 2, 2));
}

TEST_F(Assets, EveryCutOrFlippedByteOfAPictureIsAnError) {
    for (qsizetype at = 0; at < png.size(); ++at) {
        QByteArray flipped = png;
        flipped[at] = static_cast<char>(~flipped[at]);
        EXPECT_THROW(Texture::fromPng(flipped), Error) << at;
        EXPECT_THROW(Texture::fromPng(png.left(at)), Error) << at;
    }
    EXPECT_THROW(Texture::fromPng(toPng(filled(9000, 1, RED))), Error);
}

TEST_F(Assets, ADamagedDescriptionIsAnError) {
    for (const QByteArray& damaged :
         {QByteArray(), QByteArray("<other/>"), xml.chopped(5), atlasOf("<SubTexture name='a' x='0' y='0' width='5'/>"),
          atlasOf("<SubTexture name='a' x='30' y='0' width='20' height='20'/>"),
          atlasOf("<SubTexture name='a' x='9' y='0' width='-5' height='5'/>"),
          atlasOf("<SubTexture name='a' x='2147483647' y='0' width='2147483647' height='5'/>")})
        EXPECT_THROW(TextureAtlas::parse(damaged, png), Error) << damaged.toStdString();
}

TEST_F(Assets, TheQueueNamesWhatItLoadsAndGoesOnAfterFailures) {
    files = {{"x2/table.xml?v=1.5", xml}, {"x2/table.png?v=1.5", png}, {"x2/win/star 1.png", png},
             {"audio/click.mp3", "beep"}, {"notes.xml", "<notes/>"},   {"x2/broken.png", "junk"},
             {"x2/half.xml", xml}};
    AssetManager manager(slowFetch());
    for (const char* url :
         {"x2/table.xml?v=1.5", "x2/table.png?v=1.5", "notes.xml", "x2/broken.png", "x2/half.xml", "x2/half.png"})
        manager.enqueue(url);
    manager.enqueue("x2/win/star 1.png", "win/star 1.png");
    manager.enqueue("audio/click.mp3", "click_mp3");

    QStringList failures;
    manager.failed.connect(lifetime, [&](const QString& url, const QString&) { failures << url; });
    manager.loadQueue(lifetime, [&](double fraction) {
        progress.push_back(fraction);
        EXPECT_EQ(manager.getTextureAtlas("table") != nullptr, fraction == 1);
    });
    clock.advance(1s);

    EXPECT_THAT(progress, ElementsAre(0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1));
    EXPECT_THAT(failures, UnorderedElementsAre("x2/broken.png", "x2/half.xml", "x2/half.png"));
    EXPECT_EQ(manager.getTexture("win/star 1.png")->width(), 20);
    EXPECT_EQ(manager.getTexture("clip_B")->width(), 10);
    EXPECT_EQ(manager.getSound("click_mp3"), "beep");
    EXPECT_EQ(manager.getXml("notes"), "<notes/>");
    EXPECT_EQ(manager.getTexture("broken"), nullptr);
    EXPECT_EQ(manager.getTextureAtlas("half"), nullptr);
}

TEST_F(Assets, AnEmptyQueueIsCompleteAndADestroyedManagerSilent) {
    auto manager = std::make_unique<AssetManager>(slowFetch());
    manager->loadQueue(lifetime, [&](double fraction) { progress.push_back(fraction); });
    manager->enqueue("a.mp3");
    manager->enqueue("b.mp3");
    manager->loadQueue(lifetime, [&](double fraction) {
        progress.push_back(fraction);
        manager.reset();
    });
    clock.advance(1s);
    EXPECT_THAT(progress, ElementsAre(1, 0.5));
}

} // namespace
} // namespace vx
