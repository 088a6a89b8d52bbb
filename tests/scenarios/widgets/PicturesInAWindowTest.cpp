#include "client/config/Assets.h"
#include "client/config/PreloaderAssets.h"
#include "engine/render/Window.h"
#include "support/Scenario.h"
#include "support/scenario/NiuniuScript.h"
#include "support/scenario/RoomSamples.h"

#include <QCoreApplication>
#include <QPainter>
#include <QQuickWindow>

#include <map>

namespace vx {
namespace {

const TexturePage& pageOf(const TextureAtlasPtr& atlas) {
    return *atlas->getTextures().front()->page();
}

/// Has its pixels, or has begun to decode them on another thread, so that no frame waits for them.
bool isHeldOrDecodingAhead(const TexturePage& page) {
    return std::ranges::any_of(TexturePage::pagesInUse(), [&](const auto& inUse) { return inUse.get() == &page; });
}

/// The client in a real window, which draws a frame whenever the hand-driven clock has moved by a quarter second.
class PicturesInAWindow : public Scenario {
protected:
    void play(Seconds span) {
        for (Seconds left = span; left > Seconds(0); left -= STEP) {
            advance(STEP);
            drawFrame();
        }
    }

    void drawFrame() {
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::processEvents();
        QCoreApplication::sendEvent(&window.quickWindow(), &update);
    }

    /// What the window shows, but for the table's clock at the top right, which tells the time.
    QImage shown() {
        QImage picture = window.grab();
        QPainter(&picture).fillRect(QRect(860, 0, 164, 48), Qt::black);
        return picture;
    }

    static constexpr Seconds STEP = 0.25s;
    /// Longer than a page stays decoded once nothing shows it.
    static constexpr Seconds LONG_UNSEEN = 25s;

    Window window{{1024, 768}};
};

TEST_F(PicturesInAWindow, AClosedTablesPicturesGoAWhileAfterItAndComeBackAheadOfItsNextFrame) {
    logIn();
    window.show();
    play(1s);
    const TexturePage& table = pageOf(Assets::Obj().getTextureAtlas("game_NiuNiu"));
    // The player's cards and the game's animations, which no other screen draws.
    std::map<std::string, const TexturePage*> own;
    for (const char* name : {"niuniuCards", "timeClip", "poofClip", "bullSparkClip"})
        own[name] = &pageOf(Assets::Obj().getTextureAtlas(name));

    NiuniuScript script(*this);
    script.watch();
    play(2s);
    const QImage firstSight = shown();
    tap("quitBtn");
    tap("okButton");
    ASSERT_FALSE(script.isOpen());
    play(5s);
    EXPECT_TRUE(table.isDecoded()) << "a table may open again at once";

    play(LONG_UNSEEN);
    EXPECT_FALSE(isHeldOrDecodingAhead(table));
    for (const auto& [name, page] : own)
        EXPECT_FALSE(isHeldOrDecodingAhead(*page)) << name;

    script.watch();
    EXPECT_TRUE(isHeldOrDecodingAhead(table));
    for (const auto& [name, page] : own)
        EXPECT_TRUE(isHeldOrDecodingAhead(*page)) << name;
    play(2s);
    EXPECT_EQ(shown(), firstSight) << "nothing missing or blurred";
}

TEST_F(PicturesInAWindow, TheLoginPicturesGoWhileTheLobbyIsInFrontAndComeBackAheadOfADialog) {
    start();
    window.show();
    play(1s);
    const TexturePage& login = pageOf(PreloaderAssets::Obj().getTextureAtlas("preloader"));
    EXPECT_TRUE(login.isDecoded());

    logIn();
    server.send("tableListOut", samples::tableList({samples::listedConfig({})}));
    NiuniuScript script(*this);
    script.watch();
    play(1s);
    tap("quitBtn");
    play(1s);
    const QImage firstSight = shown();
    tap("cancelButton");

    play(LONG_UNSEEN);
    EXPECT_FALSE(isHeldOrDecodingAhead(login));

    tap("quitBtn");
    EXPECT_TRUE(isHeldOrDecodingAhead(login)) << "before the dialog's first frame";
    play(1s);
    EXPECT_EQ(shown(), firstSight) << "nothing missing or blurred";
}

} // namespace
} // namespace vx
