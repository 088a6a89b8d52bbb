/*
 * Registers symbol definitions under domains, looks them up by path and turns the resulting layout
 * nodes into textures, inputs, bounds and matrices. The definitions are kept by the Layout class
 * itself, so appending, replacing and failed loading are checked by what a later lookup finds.
 * Instances are resolved against their symbols, while the converter reads a finished node together
 * with a texture source. The last tests cover drawing, matrix arithmetic and the making of
 * objects.
 */
#include "engine/base/Compression.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextInput.h"
#include "engine/layout/Converter.h"
#include "engine/layout/LayoutUtils.h"
#include "support/EngineTest.h"
#include "support/LayoutNodes.h"

#include <future>

namespace vx {
namespace {

using namespace nodes;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Layouts = EngineTest;

TEST_F(Layouts, AnInstanceTakesFromItsSymbolWhatItDoesNotSay) {
    // The instance states a name and a matrix; its kind, alpha and children have to come from B.
    // The last part of the path below has no effect on the lookup.
    Layout::appendDefinitions("d", QJsonObject{{"A", clip("", {{placed(instanceOf("B", "mine"), "1,0,0,1,10,20")}})},
                                               {"B", with(clip("theirs", {{bitmap("dot")}}), {{"alpha", 0.5}})}});
    const LayoutPtr instance = Layout::from("d/A/ignored")->getChildByName("mine");
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->kind(), Layout::Kind::Clip);
    EXPECT_EQ(instance->alpha(), 0.5);
    EXPECT_EQ(instance->y(), 20);
    // The very same node is expected, so an instance shares its symbol's children and a change to
    // one would show in all the others.
    EXPECT_EQ(instance->getChildAt(0), Layout::from("d/B")->getChildAt(0));
    EXPECT_EQ(Converter::getConcatenatedMatrix(*instance).dx(), 10);
}

TEST_F(Layouts, TheFirstSymbolOfANameStaysUntilAllAreReplaced) {
    // {"S": {"alpha": 0}}
    const QByteArray file = zlibDeflate(QByteArray::fromHex("0a0b01 0353 0a01 0b616c706861 0400 01 01"));
    Layout::appendDefinitions("d", QJsonObject{{"S", with(bitmap(""), {{"alpha", 0.25}})}});
    // S exists already, so the one from this file is passed over without an error.
    Layout::appendDefinitions("d", file);
    EXPECT_EQ(Layout::from("d/S")->alpha(), 0.25);

    Layout::setDefinitions("other", file);
    // The file gives an alpha of 0, which is read as fully opaque.
    EXPECT_EQ(Layout::from("other/S")->alpha(), 1);
    // Setting the definitions of one domain drops those of every other.
    EXPECT_THROW(Layout::from("d/S"), std::exception);
    // A zlib stream ends in a checksum of four bytes, so cutting six also takes away compressed
    // data.
    EXPECT_THROW(Layout::appendDefinitions("d", file.chopped(6)), std::exception);
}

TEST_F(Layouts, NodesBuiltOnAnotherThreadTakeThePlaceOfEveryDomainOnlyOnceRegistered) {
    // {"S": {"alpha": 0}}
    const QByteArray file = zlibDeflate(QByteArray::fromHex("0a0b01 0353 0a01 0b616c706861 0400 01 01"));
    Layout::appendDefinitions("d", QJsonObject{{"S", bitmap("")}});
    // The bytes are captured by value, so the other thread works on its own copy whatever becomes
    // of the caller's.
    const auto build = [](QByteArray bytes) {
        return std::async(std::launch::async, [bytes] { return Layout::buildDefinitions("other", bytes); });
    };
    auto built = build(file);
    // An exception on the other thread is kept in the future and thrown here by get().
    EXPECT_THROW(build(file.chopped(6)).get(), std::exception);
    // Building registers nothing, so the old domain has to be there whether or not the thread has
    // finished.
    ASSERT_TRUE(Layout::getDefinitions("d", "S"));

    Layout::setDefinitions("other", built.get());
    EXPECT_EQ(Layout::from("other/S")->domain(), "other");
    EXPECT_EQ(Layout::from("other/S")->alpha(), 1);
    EXPECT_FALSE(Layout::getDefinitions("d", "S"));
}

TEST_F(Layouts, RefusesSymbolsThatUnfoldWithoutBoundsAndRegistersNoneOfTheirFile) {
    // Each symbol holds fanOut instances of the next. Length 12 with 8 instances is shallow, but
    // would unfold into 8^12, about 69 billion nodes, so a limit on depth alone would not catch
    // it.
    const auto chain = [](int length, int fanOut) {
        QJsonObject file{{"A", bitmap("")}};
        for (int i = 0; i < length; ++i)
            file[QString("S%1").arg(i)] = clip("", {std::vector(fanOut, instanceOf(QString("S%1").arg(i + 1), "n"))});
        return file;
    };
    const std::pair<QJsonObject, const char*> cases[] = {
        {with(chain(2, 1), {{"S2", instanceOf("S0", "")}}), "cyclic"},
        {chain(500, 1), "nested too deeply"},
        {chain(12, 8), "too large"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Layout::appendDefinitions("d", each.first); },
                    ThrowsMessage<std::exception>(HasSubstr(each.second)));
        // A is sound by itself but comes from a refused file; a file is registered as a whole or
        // not at all.
        EXPECT_FALSE(Layout::getDefinitions("d", "A"));
    }
}

TEST_F(Layouts, AFrameTakesItsSymbolsTextureThenItsNamesThenAChilds) {
    Layout::appendDefinitions("test", QJsonObject{{"S", clip("", {{}, {}, {bitmap("dot")}, {}})}});
    // Frame 0 finds both S0000 and x0000 and takes the symbol's. Frame 1 has just x0001, frame 2
    // falls back to the bitmap in it, and the empty frame 3 gets a texture of width 1.
    const auto settings = settingsOf(clip("Form", {{instanceOf("S", "x")}}), {"S0000", "x0000", "x0001", "square"});
    const TextureSource& source = settings.textureSource;
    const Textures textures = Converter::convertTextures(*settings.layout->getChildAt(0), source);
    ASSERT_EQ(textures.size(), 4);
    EXPECT_EQ(textures[0], source.texture("S0000"));
    EXPECT_EQ(textures[1], source.texture("x0001"));
    EXPECT_EQ(textures[2], source.texture("square"));
    EXPECT_EQ(textures[3]->width(), 1);
}

TEST_F(Layouts, MadeUpTexturesStandInForBitmapsOnlyWhileTheSwitchIsOn) {
    const auto settings =
        settingsOf(clip("Form", {{with(bitmap("b", "missing"), {{"width", 40}, {"height", 20}}),
                                  placed(with(bitmap("c", "square"), {{"width", 40}}), "2,0,0,2,0,0")}}));
    const Layout& missing = *settings.layout->getChildAt(0);
    const Layout& scaled = *settings.layout->getChildAt(1);
    EXPECT_FALSE(Converter::getTextureFromCurrentLevel(missing, settings.textureSource));

    Converter::setAutoCreateTexture(true);
    const TexturePtr madeUp = Converter::getTextureFromCurrentLevel(missing, nullptr);
    ASSERT_TRUE(madeUp);
    EXPECT_EQ(madeUp->size(), QSizeF(40, 20));
    // The same texture comes back, so it is made once for the node and then kept.
    EXPECT_EQ(Converter::getTextureFromCurrentLevel(missing, settings.textureSource), madeUp);
    // The matrix doubles the node, so a texture of 20 fills its width of 40.
    EXPECT_EQ(Converter::getTextureFromCurrentLevel(scaled, nullptr)->width(), 20);
    const TexturePtr single = Texture::empty();
    // A lone texture as the source is used for any node, before one is made up.
    EXPECT_EQ(Converter::getTextureFromCurrentLevel(missing, single), single);
}

TEST_F(Layouts, AnInputTakesItsBoxAndStyleFromTheTextFieldOfItsNode) {
    const auto settings =
        settingsOf(placed(clip("Field", {{with(text("t", {{"size", 24}}), {{"text", "abc"}})}}), "1,0,0,1,5,6"));
    const auto input = Converter::convertTextInput(settings.layout);
    ASSERT_TRUE(input);
    EXPECT_EQ(input->width(), 100);
    EXPECT_EQ(input->text(), "abc");
    EXPECT_EQ(input->format().size, 24);
    EXPECT_EQ(input->position(), QPointF(5, 6));
    // A node without a text field gives no input instead of an empty one.
    EXPECT_FALSE(Converter::convertTextInput(settingsOf(clip("Empty", {{bitmap("b")}})).layout));
}

TEST_F(Layouts, AnObjectIsDrawnWithinItsWholeBoundsAndTheMatrixLeadsBack) {
    const auto holder = make<Sprite>();
    holder->setScale(2);
    const auto square = holder->add<Quad>(10.25, 10, 0xFF0000);
    square->setPosition(3.5, 4);

    // The square spans 3.5 to 13.75 and 4 to 14, rounded out to 3 to 14 and 4 to 14. The margin of
    // 1 then gives 2 to 15 and 3 to 15. The holder's own scale plays no part in its own space.
    EXPECT_EQ(Converter::getRealBounds(*square, *holder, 1), QRectF(2, 3, 13, 12));
    square->setFilter(GlowFilter{.blur = 2});
    // The blur is added before rounding: 3.5 - 2 = 1.5 goes down to 1, and 13.75 + 2 = 15.75 goes
    // up to 16.
    EXPECT_EQ(Converter::getRealBounds(*square, *holder), QRectF(1, 2, 15, 14));
    square->setFilter(std::nullopt);

    QTransform back;
    const QImage picture = Converter::renderClipToBitmapData(*square, 2, std::nullopt, &back);
    // At two pixels per unit the square takes 20.5 by 20 pixels, rounded out to 21 by 20, and two
    // pixels on each side make 25 by 24.
    EXPECT_EQ(picture.size(), QSize(25, 24));
    EXPECT_EQ(picture.pixelColor(12, 12), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
    // The first pixel lies two pixels before the corner of the square, which is one unit.
    EXPECT_EQ(back.map(QPointF(0, 0)), QPointF(-1, -1));
    square->setVisible(false);
    EXPECT_TRUE(Converter::renderClipToBitmapData(*square).isNull());
}

TEST_F(Layouts, MatricesArePutTogetherAndTakenApartTheSameWay) {
    const QTransform matrix = LayoutUtils::getTransformationMatrix(10, 20, 2, 3, 0.5, 1, 1);
    EXPECT_NEAR(LayoutUtils::getRotationFromMatrix(matrix), 0.5, 1e-12);
    QPointF scales;
    LayoutUtils::getScalesFromMatrix(matrix, &scales);
    EXPECT_NEAR(scales.x(), 2, 1e-12);
    EXPECT_NEAR(scales.y(), 3, 1e-12);
    // The last two arguments are the pivot, the point that lands on the position whatever the
    // scale and rotation. QPointF compares with a tolerance, so rounding does no harm.
    EXPECT_EQ(matrix.map(QPointF(1, 1)), QPointF(10, 20));

    const QTransform skewed = LayoutUtils::skew(QTransform::fromScale(2, 3), 0.1, 0.2);
    const QPointF skews = LayoutUtils::getSkewFromMatrix(skewed);
    EXPECT_NEAR(skews.x(), 0.1, 1e-12);
    EXPECT_NEAR(skews.y(), 0.2, 1e-12);
    EXPECT_TRUE(qFuzzyCompare(skewed, LayoutUtils::getTransformationMatrix(0, 0, 2, 3, 0, 0, 0, 0.1, 0.2)));
}

TEST_F(Layouts, AnInstanceIsMadeFromAtMostTenArguments) {
    struct Made {
        Made(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j)
            : sum(a + b + c + d + e + f + g + h + i + j) {}
        // This constructor makes eleven arguments valid for the type, so the empty result below
        // comes from the converter's own limit.
        Made(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j, int k)
            : Made(a, b, c, d, e, f, g, h, i, j + k) {}
        int sum;
    };
    EXPECT_EQ(Converter::instance<Made>(1, 1, 1, 1, 1, 1, 1, 1, 1, 1)->sum, 10);
    EXPECT_FALSE(Converter::instance<Made>(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1));
}

} // namespace
} // namespace vx
