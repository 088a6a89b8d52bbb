/*
 * Checks how the preloader set and the main set of assets load, fall back and report progress, and
 * how the sounds are chosen and played. The fixture writes small files into the overlay, and each
 * test then loads the sets it needs through the helpers. Sounds are judged by what the fake
 * platform recorded as played or stopped.
 */
#include "client/config/Assets.h"

#include "ConfigTest.h"
#include "client/config/EmbeddedAssets.h"
#include "client/config/Language.h"
#include "client/config/PreloaderAssets.h"
#include "client/config/SoundManager.h"
#include "engine/base/Compression.h"

#include <QBuffer>

namespace vx {
namespace {

using namespace testing;
using enum SoundManager::Sound;

/// A package of tiny stand-ins: two atlases, one loose frame, and the sounds of both editions.
class AssetSets : public ConfigTest {
protected:
    AssetSets() {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer png;
        image.save(&png, "PNG");
        for (const QString atlas : {"preloader", "notify"}) {
            overlay.write("assets/x2/" + atlas + ".png", png.data());
            overlay.write("assets/x2/" + atlas + ".xml", "<TextureAtlas/>");
        }
        overlay.write("assets/x2/youWinNormalAnimation/win stars_00009.png", png.data());
        overlay.write("assets/preloader.layout", zlibDeflate(QByteArray::fromHex("0a0b0101")));

        // The names are listed while VTRX is the lobby game, so that the files for its 27 sounds
        // exist. The setting then goes back to NIUNIU, where the tests start.
        Deployment::Obj().lobbyGame = "VTRX";
        for (const QString& name : EmbeddedAssets::getSoundNames() + QStringList{"mouseClick"})
            overlay.write("assets/audio/" + name + ".mp3", "sound");
        Deployment::Obj().lobbyGame = "NIUNIU";
    }

    // Gives the number of times completion was reported: 1 after a good start, 0 if the layout
    // cannot be read.
    int loadPreloaderSet() {
        int completions = 0;
        PreloaderAssets::Obj().initialise(lifetime, [&] { ++completions; });
        // Advancing by nothing runs what is already due, without real waiting.
        clock.advance(0ms);
        return completions;
    }

    std::vector<double> loadMainSet() {
        std::vector<double> fractions;
        assets.initialise(lifetime, [&](double fraction) { fractions.push_back(fraction); });
        clock.advance(0ms);
        return fractions;
    }

    Assets& assets = Assets::Obj();
};

TEST_F(AssetSets, LookupsFallBackToThePreloaderSet) {
    ASSERT_EQ(loadPreloaderSet(), 1);
    EXPECT_TRUE(assets.getTextureAtlas("preloader"));
    EXPECT_FALSE(assets.getTextureAtlas("notify"));

    loadMainSet();
    EXPECT_TRUE(assets.getTextureAtlas("notify"));
    EXPECT_TRUE(assets.getTexture("youWinNormalAnimation/win stars_00009.png"));
    EXPECT_TRUE(assets.getSound("mouseClick_mp3"));

    // Disposing drops the main set alone, so the preloader's atlas can still be found.
    assets.dispose();
    EXPECT_FALSE(assets.getTextureAtlas("notify"));
    EXPECT_TRUE(assets.getTextureAtlas("preloader"));
    EXPECT_EQ(assets.Progress(), 1);
}

TEST_F(AssetSets, ProgressReachesOneOnceThoughFilesAreMissing) {
    // The fixture has only a few of the files, so this load meets many gaps. They must be logged
    // by name and still not keep progress from reaching its end.
    const std::vector<double> fractions = loadMainSet();

    EXPECT_TRUE(std::ranges::is_sorted(fractions));
    // Exactly one 1 means that a caller who waits for it finishes once, not twice.
    EXPECT_THAT(fractions, Contains(1).Times(1));
    EXPECT_THAT(log.text(), HasSubstr("assets/x2/avatars.xml"));
}

TEST_F(AssetSets, ABrokenPreloaderLayoutStopsTheStartAndIsNamed) {
    overlay.write("assets/preloader.layout", "junk");

    EXPECT_EQ(loadPreloaderSet(), 0);
    EXPECT_THAT(log.text(), StartsWith("Cannot start with assets/preloader.layout: "));
}

TEST_F(AssetSets, SolvarrasSoundsAreHeardOnlyInItsEdition) {
    const auto soundsHeard = [this] {
        loadMainSet();
        // Of the 51 numbers tried, at most 27 give a sound, so the rest have to be passed over
        // quietly.
        for (int number = -1; number < 50; ++number)
            SoundManager::Play(SoundManager::Sound(number));
        // Emptying the record as it is read keeps the second count free of the first.
        return std::exchange(platform.sound.played, {});
    };
    loadPreloaderSet();
    EXPECT_THAT(soundsHeard(), AllOf(SizeIs(19), Not(Contains("snd_call_mp3"))));

    // The next call loads the main set again under the new edition, which brings 27 - 19 = 8 more
    // sounds.
    Deployment::Obj().lobbyGame = "VTRX";
    EXPECT_THAT(soundsHeard(), AllOf(SizeIs(27), Contains("snd_call_mp3")));
}

TEST_F(AssetSets, ASoundCutsOnlyItselfShortAndItsVoiceFollowsTheLanguage) {
    loadMainSet();
    SoundManager::Play(SoundManager::niuValueCall(1));
    SoundManager::Play(SoundManager::niuValueCall(10));
    // Four calls in this test give three sounds, as the value 11 has none of its own.
    SoundManager::Play(SoundManager::niuValueCall(11));
    Language::setLangId(LangId::zh);
    SoundManager::Play(SND_NIUNIU_BULL1);

    // Bull10 leaves Bull1 playing. The Chinese Bull1 stops the English one, because both are the
    // same sound in different languages.
    EXPECT_THAT(platform.sound.played, ElementsAre("NiuNiuSound/English/Bull1_mp3", "NiuNiuSound/English/Bull10_mp3",
                                                   "NiuNiuSound/Chinese/Bull1_mp3"));
    EXPECT_THAT(platform.sound.stopped, ElementsAre("NiuNiuSound/English/Bull1_mp3"));
}

TEST_F(AssetSets, SwitchingSoundOffIsStoredAndStopsNothing) {
    loadMainSet();
    SoundManager::Play(SND_NIUNIU_LOSE);
    SoundManager::setSoundOn(false);
    SoundManager::Play(SND_NIUNIU_LOSE);

    EXPECT_THAT(platform.sound.played, SizeIs(1));
    EXPECT_THAT(platform.sound.stopped, IsEmpty());
    // The switch for sounds is stored under the key "musicOn"; renaming it would lose what players
    // have saved.
    EXPECT_EQ(platform.store.all()["musicOn"], QJsonValue(false));
}

} // namespace
} // namespace vx
