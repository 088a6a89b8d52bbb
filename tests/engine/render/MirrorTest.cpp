/*
 * Compares what the window's renderer shows with what a painter draws from the same stage, pixel
 * by pixel. Random changes cover the combinations, while smaller tests aim at single cases such as
 * masks, moved pictures, text density and shrinking. The rest checks when frames are drawn, when
 * unused pictures are let go and how the stage is fitted into the window. Tests that depend on
 * time move a test clock forward by hand, but still wait for real frames.
 */
#include "WindowFixture.h"
#include "engine/display/Image.h"
#include "engine/display/Painter.h"
#include "engine/display/Quad.h"
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"
#include "engine/render/TextureCache.h"
#include "support/ChildTest.h"

#include <QBuffer>
#include <QPainter>

#include <random>

namespace vx {
namespace {

/// The rectangle around all pixels that clearly differ.
QRect difference(const QImage& one, const QImage& other) {
    // Renderers round colors and soft edges a little differently, so a channel may be off by up to
    // 6 of 255.
    constexpr int TOLERANCE = 6;
    // Pictures of different size cannot be compared by pixel. The joined rectangle is returned so
    // that the result is not empty and the check fails.
    if (one.size() != other.size())
        return one.rect() | other.rect();
    // Both get four bytes a pixel, so the same byte offset means the same channel of the same
    // pixel.
    const QImage left = one.convertToFormat(QImage::Format_RGB32);
    const QImage right = other.convertToFormat(QImage::Format_RGB32);
    QRect area;
    for (int y = 0; y < left.height(); ++y) {
        const uchar* a = left.constScanLine(y);
        const uchar* b = right.constScanLine(y);
        // Equal rows are the usual case, and skipping them saves the slow loop over their bytes.
        if (std::memcmp(a, b, size_t(left.bytesPerLine())) == 0)
            continue;
        for (int at = 0; at < left.bytesPerLine(); ++at) {
            // The fourth byte of a pixel holds no color and is left out. Offset 9, for example, is
            // channel 1 of pixel 2.
            if (at % 4 != 3 && std::abs(a[at] - b[at]) > TOLERANCE)
                area |= QRect(at / 4, y, 1, 1);
        }
    }
    return area;
}

/// Makes every kind of object and of change at random, on whole pixels, where all renderers agree.
class Shuffler {
public:
    // The root is the first container, so there is a parent to choose from the start, and
    // containers.front() stays the root.
    explicit Shuffler(Sprite& root) : containers{shared(&root)} {
        QImage sheet(64, 32, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::transparent);
        QPainter painter(&sheet);
        painter.fillRect(0, 0, 32, 32, QGradient(QGradient::SunnyMorning));
        painter.fillRect(36, 4, 24, 12, QColor(0, 90, 255, 140));
        painter.end();
        const auto page = std::make_shared<TexturePage>(sheet);
        // A whole picture, one cut from the sheet with a frame larger than itself, a plain color,
        // and no texture at all.
        textures = {std::make_shared<Texture>(page, QRect(0, 0, 32, 32), QRect(), 1),
                    std::make_shared<Texture>(page, QRect(34, 2, 28, 28), QRect(-3, -5, 40, 40), 1),
                    Texture::fromColor(20, 30, Qt::green), nullptr};
    }

    void addObject() {
        const auto parent = anyOf(containers);
        const auto object = newObject();
        object->setPosition(below(170) - 20, below(130) - 20);
        parent->addChildAt(object, below(6));
        // Kept here even when it leaves the stage, so that a later move can bring a removed object
        // back in its changed state.
        objects.push_back(object);
    }

    void changeSomething() {
        const auto object = anyOf(objects);
        // Numbers 8 and 9 fall to the default, so the content changes about twice as often as any
        // single property.
        switch (below(10)) {
        case 0:
            return addObject();
        case 1:
            return object->setPosition(below(170) - 20, below(130) - 20);
        case 2:
            return object->setVisible(below(4) > 0);
        case 3:
            // Gives 0, 0.25, 0.5, 0.75 and twice 1, so that fully opaque objects come up more
            // often than other values.
            return object->setAlpha(std::min(below(6) / 4.0, 1.0));
        case 4:
            return moveElsewhere(object);
        case 5:
            return object->setMask(newMask());
        case 6:
            // Two times in three the filter is taken away, and otherwise a tint is set.
            return object->setFilter(below(3) ? std::optional<Filter>() : ColorMatrixFilter::tint(anyColor()));
        case 7:
            return below(3) ? void() : object->removeFromParent();
        default:
            return changeContent(*object);
        }
    }

private:
    std::shared_ptr<DisplayObject> newObject() {
        switch (below(4)) {
        case 0:
            // A new sprite joins the containers as well, so later objects can be nested in it.
            return containers.emplace_back(make<Sprite>());
        case 1:
            return make<Quad>(10 + below(80), 10 + below(80), anyColor());
        case 2:
            return make<Image>(anyOf(textures));
        default:
            return make<TextField>(90, 30, "Niu 9", TextFormat{.color = anyColor()});
        }
    }

    std::shared_ptr<DisplayObject> newMask() {
        // Half the calls remove the mask, a quarter give a box and a quarter a disc. Objects thus
        // gain, change and lose masks.
        if (below(2))
            return nullptr;
        if (below(2)) {
            // The width can be 0, which makes a mask that lets nothing through.
            const auto box = make<Quad>(below(150), 5 + below(150));
            box->setPosition(below(20), below(20));
            return box;
        }
        const auto disc = make<Shape>();
        disc->beginFill(WHITE);
        disc->drawCircle(20, 20, 15 + below(80));
        return disc;
    }

    void moveElsewhere(const std::shared_ptr<DisplayObject>& object) {
        // At least half the moves go to the root, which keeps objects from gathering in branches
        // that are hidden or removed.
        const auto parent = below(2) ? containers.front() : anyOf(containers);
        // A container must not move into one that it contains, as the tree would then close into a
        // loop.
        if (!object->asContainer() || !object->asContainer()->contains(*parent))
            parent->addChildAt(object, below(12));
    }

    void changeContent(DisplayObject& object) {
        if (auto* quad = dynamic_cast<Quad*>(&object))
            below(2) ? quad->setColor(anyColor()) : quad->resize(below(90), below(90));
        else if (auto* image = dynamic_cast<Image*>(&object))
            below(3) ? image->setTexture(anyOf(textures)) : image->setColor(below(2) ? WHITE : anyColor());
        else if (auto* text = dynamic_cast<TextField*>(&object))
            text->setText(QString(below(5), 'W'));
    }

    // The limit must be above 0, as it divides. The result runs from 0 to one below it.
    int below(int limit) { return int(random() % unsigned(limit)); }
    Rgb anyColor() { return Rgb(below(0x1000000)); }
    template <typename T>
    T anyOf(const std::vector<T>& list) {
        return list[size_t(below(int(list.size())))];
    }

    // The seed is fixed, so a failure that names its round comes back in the next run of the same
    // program.
    std::mt19937 random{7};
    Textures textures;
    std::vector<std::shared_ptr<Sprite>> containers;
    std::vector<std::shared_ptr<DisplayObject>> objects;
};

class MirrorTest : public WindowFixture {
protected:
    // An empty rectangle means that both pictures agree; otherwise it shows where to look. The
    // density is the number of pixels to a stage unit and must fit the window's size.
    QRect mismatch(double density = 1) { return difference(window.grab(), snapshot(stage, density)); }

    void followRandomChanges(int rounds) {
        stage.setColor(0x203040);
        Shuffler shuffler(root);
        for (int count = 0; count < 30; ++count)
            shuffler.addObject();
        for (int round = 0; round < rounds; ++round) {
            // Compared before each round of changes, so a failure points to the changes of the
            // round before. The window is kept throughout, which tests its updates and not just a
            // first drawing.
            ASSERT_EQ(mismatch(), QRect()) << "in round " << round;
            // One to six changes between two pictures, so that several also meet in the same
            // frame.
            for (int count = 0; count <= round % 6; ++count)
                guarded([&] { shuffler.changeSomething(); });
        }
    }
};

TEST_F(MirrorTest, DrawsWhatThePainterDrawsThroughAnyChanges) {
    followRandomChanges(300);
}

TEST_F(MirrorTest, DrawsTheSameThroughOpenGlOnAnXServer) {
    if (ranInChild({"xvfb-run", "--auto-servernum"},
                   {"VX_TEST_PLATFORM=xcb", "QSG_RHI_BACKEND=opengl", "ASAN_OPTIONS=detect_leaks=0"}))
        return;
    // Without this, the test could pass on another graphics interface than the one it is about.
    ASSERT_EQ(native.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    followRandomChanges(150);
}

TEST_F(MirrorTest, FollowsNineSlicesTurnsAndAMaskThatStaysPut) {
    QImage frame(30, 30, QImage::Format_RGB32);
    frame.fill(Qt::red);
    QPainter(&frame).fillRect(5, 5, 20, 20, Qt::blue);
    const auto panel = root.add<Image>(Texture::fromImage(frame));
    panel->setScale9Grid(QRectF(10, 10, 10, 10));
    const auto strip = root.add<Quad>(300, 20, 0x00FF00);
    strip->setPosition(0, 200);
    // The mask is an object on the stage, not a child of the strip. It opens x from 100 to 200.
    const auto opening = root.add<Quad>(100, 100);
    opening->setPosition(100, 150);
    strip->setMask(opening);
    EXPECT_EQ(mismatch(), QRect());

    panel->setSize(120, 60);
    // The strip now begins at 150 while its mask stays, so x from 150 to 200 remains. Moving the
    // mask to 250 later shows 250 to 350.
    strip->setX(150);
    EXPECT_EQ(mismatch(), QRect());

    panel->setPosition(200, 10);
    panel->setRotation(std::numbers::pi / 2);
    opening->setX(250);
    EXPECT_EQ(mismatch(), QRect());
}

TEST_F(MirrorTest, NothingShowsThroughMasksThatDoNotOverlap) {
    const auto list = root.add<Sprite>();
    list->setMask(make<Quad>(100, 100));
    const auto row = list->add<Sprite>();
    row->setMask(make<Quad>(100, 40));
    row->setY(150);
    // Draws once with the row wholly outside the list's mask, so that the next object is added
    // where nothing is visible.
    window.grab();

    row->add<Quad>(100, 40)->setMask(make<Quad>(30, 30));
    EXPECT_EQ(mismatch(), QRect());
    // The row's mask now reaches from 90 to 130 and shares the last 10 units with the list's, so
    // part of the new object has to appear.
    row->setY(90);
    EXPECT_EQ(mismatch(), QRect());
}

TEST_F(MirrorTest, APictureThatMovesWhollyBehindARectangleLeavesNoTrail) {
    QImage disc(20, 20, QImage::Format_ARGB32_Premultiplied);
    disc.fill(QColor(255, 200, 0, 160));
    // The cover is there a frame earlier or comes with the move. In both cases the picture's old
    // place must be drawn anew, though the picture itself can no longer be seen.
    for (const bool isCoveredInTheSameFrame : {false, true}) {
        root.removeChildren();
        const auto picture = root.add<Image>(Texture::fromImage(disc));
        picture->setPosition(10, 10);
        const auto cover = make<Quad>(80, 80, 0x3060A0);
        cover->setPosition(200, 100);
        if (!isCoveredInTheSameFrame)
            root.addChild(cover);
        ASSERT_EQ(mismatch(), QRect());

        if (isCoveredInTheSameFrame)
            root.addChild(cover);
        // 20 by 20 at 220,120 lies wholly inside the cover, which spans 200,100 to 280,180.
        picture->setPosition(220, 120);
        EXPECT_EQ(mismatch(), QRect()) << (isCoveredInTheSameFrame ? "covered in the same frame" : "covered before");
    }
}

TEST_F(MirrorTest, TextIsDrawnAtTheScreensDensityAndOnItsPixels) {
    const auto label = root.add<TextField>(200, 40, "Niu Niu 1,250", TextFormat{.size = 20, .color = WHITE});
    window.grab();
    resize({800, 600});
    // The window is twice the stage's size, so the painter draws at two pixels a unit. Text that
    // was merely enlarged from the first frame would differ.
    EXPECT_EQ(mismatch(2), QRect());

    const QImage onPixels = window.grab();
    // That is 0.3 and 0.4 of a pixel, less than half, so the text stays on the same pixels and
    // must look the same.
    label->setPosition(0.15, 0.2);
    EXPECT_EQ(difference(window.grab(), onPixels), QRect());
}

TEST_F(MirrorTest, StretchedTextIsSharpenedOnceItRests) {
    const auto label = root.add<TextField>(200, 40, "Niu Niu", TextFormat{.size = 20, .color = WHITE});
    waitForFrame();
    label->setScale(1.25);
    waitForFrame();
    // Right after the change, the text may still be the old picture stretched. That it differs
    // shows that the sharpening has yet to come.
    EXPECT_NE(difference(native.grabWindow(), snapshot(stage)), QRect());

    clock.advance(1s);
    waitForFrame();
    EXPECT_EQ(difference(native.grabWindow(), snapshot(stage)), QRect());
    // No timer may stay behind once the text is sharp.
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(MirrorTest, AStronglyShrunkPictureIsAveragedAndNotThinnedOut) {
    QImage stripes(160, 160, QImage::Format_RGB32);
    stripes.fill(Qt::black);
    // Two of every eight columns are white, which averages to 255 * 2 / 8, about 64.
    for (int x = 0; x < stripes.width(); x += 8)
        QPainter(&stripes).fillRect(x, 0, 2, stripes.height(), Qt::white);
    // Two pixels a unit and a scale of 0.25 put eight columns on one pixel. Picking single columns
    // would give black or white instead of gray.
    root.add<Image>(Texture::fromImage(stripes, 2))->setScale(0.25);
    EXPECT_NEAR(qGray(window.grab().pixel(10, 10)), 64, 8);
}

TEST_F(MirrorTest, AnAtlasThatIsStillBeingDecodedIsWaitedFor) {
    // Made large so that decoding takes some time and the grab can come before it has ended.
    QImage picture(600, 600, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    picture.save(&png, "PNG");
    const auto atlas = TextureAtlas::parse(
        R"(<TextureAtlas><SubTexture name="felt" x="0" y="0" width="600" height="600"/></TextureAtlas>)", png.data());

    engine.prepareToDraw(atlas);
    root.add<Image>(atlas->getTexture("felt"));
    EXPECT_EQ(window.grab().pixelColor(10, 10), Qt::red);
}

TEST_F(MirrorTest, DrawsOnlyWhenSomethingVisibleChangedAndNeverInTheBackground) {
    const auto shown = root.add<Quad>(10, 10);
    const auto hidden = root.add<Quad>(10, 10);
    hidden->setVisible(false);
    waitForFrame();
    runEventsFor(100ms);

    frames = 0;
    // It is at 0 already, so setting the same value counts as no change.
    shown->setX(0);
    hidden->setX(50);
    runEventsFor(100ms);
    EXPECT_EQ(frames, 0);

    native.setWindowStates(Qt::WindowMinimized);
    // The state of the window arrives as an event, so the test waits until the engine has stopped
    // before it counts frames.
    ASSERT_TRUE(waitUntil([this] { return !engine.playing(); }));
    runEventsFor(100ms);
    frames = 0;
    shown->setX(30);
    runEventsFor(100ms);
    EXPECT_EQ(frames, 0);

    native.setWindowStates(Qt::WindowNoState);
    // The change made in the background was held back, not lost. It is drawn now, and nothing is
    // left to bring over.
    waitForFrame();
    EXPECT_TRUE(engine.playing());
    EXPECT_FALSE(stage.needsSync());
}

TEST_F(MirrorTest, APictureThatNothingShowsGoesWithItsCopyOnAScreenAtRest) {
    QImage picture(64, 64, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    QBuffer png;
    picture.save(&png, "PNG");
    const TexturePtr texture = Texture::fromPng(png.data(), 2);
    const TexturePage& page = *texture->page();
    const auto image = root.add<Image>(texture);
    waitForFrame();
    const int copies = TextureCache::liveCount();

    // Gives leave to drop the picture, but while an image shows it, it has to stay.
    page.mayLetGo();
    image->removeFromParent();
    waitForFrame();
    const int version = page.version();
    // Below the time after which the picture goes. With the 2 seconds further down it makes 21, so
    // the limit lies between the two.
    clock.advance(19s);
    runEventsFor(100ms);
    EXPECT_EQ(page.version(), version) << "too soon";

    frames = 0;
    clock.advance(2s);
    EXPECT_TRUE(waitUntil([&] { return page.version() != version; }));
    // Nothing visible changed, yet one frame is needed to give up the renderer's copy, and no more
    // than one.
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(TextureCache::liveCount(), copies - 1);
}

TEST_F(MirrorTest, AResizedWindowShowsTheStageBetweenBars) {
    stage.setColor(0x0000FF);
    // Half of it hangs over the left edge, where it must not paint into the bar.
    root.add<Quad>(200, 300, 0xFF0000)->setX(-100);
    resize({1000, 600});

    const QImage picture = window.grab();
    EXPECT_EQ(stage.stageSize(), QSize(400, 300));
    // The stage takes 800 of the 1000 pixels, from 100 to 899. The red reaches stage x 100, which
    // is pixel 300, where the blue begins.
    for (const auto& [x, color] : {std::pair{99, 0}, {100, 0xFF0000}, {300, 0xFF}, {899, 0xFF}, {900, 0}})
        EXPECT_EQ(picture.pixel(x, 300) & 0xFFFFFF, Rgb(color)) << x;
}

TEST_F(MirrorTest, StatisticsCountTheFramesOfTheLastSecond) {
    engine.showStats();
    frames = 0;
    waitForFrame();
    // The count is shown once the second is over, so the clock has to move before the text is
    // read.
    clock.advance(1s);
    const auto stats = std::dynamic_pointer_cast<Sprite>(stage.childByName("frameStats"));
    EXPECT_TRUE(dynamic_cast<TextField&>(*stats->childAt(1)).text().startsWith(QString("%1 fps").arg(frames)));
    // Stays at the right edge of the stage, which is 400 wide.
    EXPECT_EQ(stats->bounds().right(), 400);
}

using HiddenWindowTest = EngineTest;

TEST_F(HiddenWindowTest, CanBeGrabbed) {
    Window window({320, 240});
    RenderEngine::Obj().setUpRender();
    // The second round adds an object after the first grab, so a window that was never shown has
    // to follow changes too.
    for (int x : {0, 100}) {
        RenderEngine::Obj().root().add<Quad>(50, 50)->setX(x);
        EXPECT_EQ(difference(window.grab(), snapshot(RenderEngine::Obj().stage())), QRect());
    }
}

} // namespace
} // namespace vx
