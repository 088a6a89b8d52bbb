/*
 * Resizes a native stage and checks the stage size, viewport, transform and picture detail that
 * the render engine derives from it. The fixture sets up rendering for a 1024 by 768 design before
 * each test, so tests only vary the screen, the mode or the design. Until a window is attached, a
 * resize lays the stage out anew; afterwards the stage keeps its size and only the viewport and
 * the detail of the pictures follow.
 */
#include "engine/render/RenderEngine.h"

#include "engine/display/Quad.h"
#include "support/EngineTest.h"

#include <QBuffer>

namespace vx {
namespace {

using testing::ElementsAre;

class RenderEngineTest : public EngineTest {
protected:
    RenderEngineTest() {
        engine.setUpRender();
        engine.setupBaseScreenSize(1024, 768, 2, {2, 1});
    }

    static QSize stageSize() { return {DeviceInfo::StageWidth(), DeviceInfo::StageHeight()}; }

    NativeStage& native = NativeStage::Obj();
    RenderEngine& engine = RenderEngine::Obj();
};

// The shorter axis sets the scale and the longer one is extended, with fractions cut off. For 1920
// by 1080 the scale is 1080 / 768 = 1.40625, and 1920 / 1.40625 = 1365.33 gives 1365. For 800 by
// 1280 the width decides: 800 / 1024 = 0.78125, and 1280 / 0.78125 = 1638.4 gives 1638.
TEST_F(RenderEngineTest, TheStageExtendsAlongTheLongerAxis) {
    QSize reported;
    engine.onStageResize.connect(lifetime, [&](int width, int height) { reported = {width, height}; });
    const std::pair<QSize, QSize> cases[] = {
        {{1920, 1080}, {1365, 768}}, {{2048, 1536}, {1024, 768}}, {{1280, 800}, {1228, 768}},
        {{960, 640}, {1152, 768}},   {{2732, 2048}, {1024, 768}}, {{2436, 1125}, {1662, 768}},
        {{1700, 800}, {1632, 768}},  {{800, 1280}, {1024, 1638}},
    };
    for (const auto& [screen, stage] : cases) {
        native.resize(screen);
        EXPECT_EQ(stageSize(), stage);
        EXPECT_EQ(reported, screen);
        // Cutting off the fraction must not leave a bare strip: 1365 * 1.40625 is only 1919.53,
        // short of 1920. The tolerance at the right and bottom allows for floating-point rounding
        // alone.
        const QRectF covered = engine.transformMatrix().mapRect(QRectF(QPointF(), stage));
        EXPECT_TRUE(covered.adjusted(0, 0, 1e-6, 1e-6).contains(QRectF(QPointF(), screen)));
    }
}

TEST_F(RenderEngineTest, EachModeHasItsStageAndViewport) {
    native.resize({1600, 900});
    // On 1600 by 900, letterboxing takes the smaller scale, 900 / 768 = 1.171875, so the picture
    // is 1200 wide with (1600 - 1200) / 2 = 200 at the left. Unscaled, the margins are (1600 -
    // 1024) / 2 = 288 and (900 - 768) / 2 = 66.
    const std::pair<ViewportMode, ScreenFit> cases[] = {
        {ViewportMode::LETTERBOX, {{1024, 768}, {200, 0, 1200, 900}}},
        {ViewportMode::NO_SCALE, {{1024, 768}, {288, 66, 1024, 768}}},
        {ViewportMode::MANUAL, {{1024, 768}, {288, 66, 1024, 768}}},
        {ViewportMode::LEGACY, {{1600, 900}, {0, 0, 1600, 900}}},
    };
    for (const auto& [mode, fit] : cases) {
        engine.setViewportMode(mode);
        EXPECT_EQ((ScreenFit{stageSize(), engine.viewport()}), fit);
    }
}

// Repeating a setup whose asset sizes differ only in order leaves the legacy mode in force. A
// different set of sizes lays the stage out again, extended as in the default mode.
TEST_F(RenderEngineTest, TheSameDesignInAnotherOrderChangesNothing) {
    native.resize({1600, 900});
    engine.setViewportMode(ViewportMode::LEGACY);
    engine.setupBaseScreenSize(1024, 768, 2, {1, 2});
    EXPECT_EQ(stageSize(), QSize(1600, 900));

    engine.setupBaseScreenSize(1024, 768, 2, {1, 3});
    EXPECT_EQ(stageSize(), QSize(1365, 768));
}

TEST_F(RenderEngineTest, ChoosesTheNearestAssetSizeAndTheLargerOfTwo) {
    native.resize({480, 320});
    EXPECT_EQ(engine.scaleFactor(), 1);
    // The screen is 576 / 768 = 0.75 of the design, which at two pixels to the point asks for 1.5.
    // That is as far from 1 as from 2, so the larger wins.
    native.resize({768, 576});
    EXPECT_EQ(engine.scaleFactor(), 2);
    engine.setupBaseScreenSize(1024, 768, 2, {});
    EXPECT_EQ(engine.scaleFactor(), std::nullopt);
}

TEST_F(RenderEngineTest, AKeptStageIsScaledAndCentred) {
    native.resize({1280, 720});
    engine.attachWindow();

    // The scale is the smaller of 1365 / 1365 and 1000 / 768, so 1, and the spare height is
    // halved: (1000 - 768) / 2 = 116.
    native.resize({1365, 1000});
    EXPECT_EQ(stageSize(), QSize(1365, 768));
    EXPECT_EQ(engine.viewport(), QRect(0, 116, 1365, 768));

    native.resize({1920, 1080});
    EXPECT_EQ(stageSize(), QSize(1365, 768));
    EXPECT_EQ(engine.viewport(), QRect(0, 0, 1920, 1080));
}

/// A picture of 8 by 6 pixels at two to the point, as the package stores its art, with a texture in its right half.
TextureAtlasPtr smallAtlas() {
    QImage picture(8, 6, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    QBuffer file;
    picture.save(&file, "PNG");
    return TextureAtlas::parse(
        R"(<TextureAtlas><SubTexture name="half" x="4" y="0" width="4" height="6"/></TextureAtlas>)", file.data());
}

TEST_F(RenderEngineTest, PicturesHaveTheDetailThatTheWindowDrawsThemIn) {
    const TextureAtlasPtr atlas = smallAtlas();
    const TexturePtr half = atlas->getTexture("half");
    const TexturePage& page = *half->page();
    EXPECT_EQ(page.image().size(), QSize(8, 6)) << "without a window";

    native.resize({1024, 768});
    engine.attachWindow();
    EXPECT_EQ(page.image().size(), QSize(4, 3));
    // The region stays in the pixels of the packed picture, x from 4 to 8, and toImage() maps it
    // to the halved one.
    EXPECT_EQ(page.toImage().mapRect(half->region()), QRect(2, 0, 2, 3));

    native.resize({2048, 1536});
    // The larger picture may be finished before this line runs, so either state passes. The next
    // image() call must give the full size in both cases.
    EXPECT_TRUE(page.isDecoding() || page.image().size() == QSize(8, 6)) << "decoded again ahead";
    EXPECT_EQ(page.image().size(), QSize(8, 6));

    native.resize({1024, 768});
    EXPECT_EQ(page.image().size(), QSize(4, 3));
    engine.makeRoomFor(atlas, 1.4);
    EXPECT_EQ(page.image().size(), QSize(8, 6)) << "for parts shown larger than their size";
}

TEST_F(RenderEngineTest, TheBackgroundStopsItOnceAndCancelsATouch) {
    std::vector<bool> changes;
    bool cancelled = false;
    engine.onPlayingChange.connect(lifetime, [&](bool playing) { changes.push_back(playing); });
    engine.root().add<Quad>(50, 50)->touched.connect(lifetime,
                                                     [&](const Touch& touch) { cancelled = touch.cancelled; });
    engine.stage().pointerDown({10, 10});

    native.setActive(false);
    // This second notice of the same deactivation must not add another entry to the changes.
    engine.handleStageDeactivated();
    EXPECT_TRUE(cancelled);
    native.setActive(true);
    EXPECT_THAT(changes, ElementsAre(false, true));

    engine.destroy();
    native.resize({1600, 900});
    EXPECT_EQ(stageSize(), QSize(1024, 768));
}

} // namespace
} // namespace vx
