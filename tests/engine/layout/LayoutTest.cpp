#include "engine/base/Compression.h"
#include "engine/layout/Converter.h"
#include "support/EngineTest.h"
#include "support/LayoutNodes.h"

namespace vx {
namespace {

using namespace nodes;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Layouts = EngineTest;

TEST_F(Layouts, AnInstanceTakesFromItsSymbolWhatItDoesNotSay) {
    Layout::appendDefinitions("d", QJsonObject{{"A", clip("", {{placed(instanceOf("B", "mine"), "1,0,0,1,10,20")}})},
                                               {"B", with(clip("theirs", {{bitmap("dot")}}), {{"alpha", 0.5}})}});
    const LayoutPtr instance = Layout::from("d/A/ignored")->getChildByName("mine");
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->kind(), Layout::Kind::Clip);
    EXPECT_EQ(instance->alpha(), 0.5);
    EXPECT_EQ(instance->y(), 20);
    EXPECT_EQ(instance->getChildAt(0), Layout::from("d/B")->getChildAt(0));
    EXPECT_EQ(Converter::getConcatenatedMatrix(*instance).dx(), 10);
}

TEST_F(Layouts, TheFirstSymbolOfANameStaysUntilAllAreReplaced) {
    // {"S": {"alpha": 0}}
    const QByteArray file = zlibDeflate(QByteArray::fromHex("0a0b01 0353 0a01 0b616c706861 0400 01 01"));
    Layout::appendDefinitions("d", QJsonObject{{"S", with(bitmap(""), {{"alpha", 0.25}})}});
    Layout::appendDefinitions("d", file);
    EXPECT_EQ(Layout::from("d/S")->alpha(), 0.25);

    Layout::setDefinitions("other", file);
    EXPECT_EQ(Layout::from("other/S")->alpha(), 1);
    EXPECT_THROW(Layout::from("d/S"), std::exception);
    EXPECT_THROW(Layout::appendDefinitions("d", file.chopped(6)), std::exception);
}

TEST_F(Layouts, RefusesSymbolsThatUnfoldWithoutBoundsAndRegistersNoneOfTheirFile) {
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
        EXPECT_FALSE(Layout::getDefinitions("d", "A"));
    }
}

TEST_F(Layouts, AFrameTakesItsSymbolsTextureThenItsNamesThenAChilds) {
    Layout::appendDefinitions("test", QJsonObject{{"S", clip("", {{}, {}, {bitmap("dot")}, {}})}});
    const auto settings = settingsOf(clip("Form", {{instanceOf("S", "x")}}), {"S0000", "x0000", "x0001", "square"});
    const TextureSource& source = settings.textureSource;
    const Textures textures = Converter::convertTextures(*settings.layout->getChildAt(0), source);
    ASSERT_EQ(textures.size(), 4);
    EXPECT_EQ(textures[0], source.texture("S0000"));
    EXPECT_EQ(textures[1], source.texture("x0001"));
    EXPECT_EQ(textures[2], source.texture("square"));
    EXPECT_EQ(textures[3]->width(), 1);
}

} // namespace
} // namespace vx
