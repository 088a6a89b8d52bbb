/*
 * Runs start-up, asset loading and every language against the package directory of the build, to
 * find names that the code lists but the package lacks.
 */
#include "ConfigTest.h"
#include "client/config/Assets.h"
#include "client/config/EmbeddedAssets.h"
#include "client/config/Language.h"
#include "client/config/PreloaderAssets.h"
#include "engine/display/Fonts.h"
#include "engine/layout/Layout.h"

#include <QFontInfo>

namespace vx {
namespace {

using namespace testing;

/// Holds the lists in the code against the package that the build made.
class ShippedPackage : public ConfigTest {
protected:
    // ConfigTest has already installed the source configuration; this second install takes its
    // place and keeps the overlay on top.
    ShippedPackage() { Runtime::install<Package>(VX_PACKAGE_DIR, overlay.path()); }
};

TEST_F(ShippedPackage, HoldsEverythingThatEitherEditionLists) {
    overlay.write("deployment.json", R"({"lobbyGame":"VTRX"})");
    ASSERT_TRUE(startUp());
    PreloaderAssets::Obj().initialise(lifetime, {});
    Assets::Obj().initialise(lifetime, {});
    clock.advance(0ms);
    for (const auto& layout : EmbeddedAssets::getLayoutNames())
        Layout::appendDefinitions(layout.domain, Package::Obj().read(layout.file));

    EXPECT_EQ(Assets::Obj().Progress(), 1);
    // The number is fixed on purpose of the check: adding or removing a texture name means
    // changing it here too.
    EXPECT_THAT(EmbeddedAssets::getTextureNames(), SizeIs(222));
    for (const QString& name : EmbeddedAssets::getTextureNames())
        EXPECT_TRUE(Assets::Obj().getTexture(name)) << name.toStdString();
    // Trouble that doesn't stop loading may show up just as a warning, so the log must be empty as
    // well.
    EXPECT_EQ(log.text(), "");
}

TEST_F(ShippedPackage, GivesEveryLanguageItsTextsAndFonts) {
    for (int id = 0; id < Language::LANGUAGE_COUNT; ++id) {
        Language::Obj().setLang(LangId(id), lifetime, {});
        clock.advance(0ms);

        EXPECT_NE(Language::Obj().text("cancel"), "") << id;
        // The table closes the title's colour where the id goes.
        EXPECT_TRUE(Language::Obj().text("lasthand").endsWith("{handid}")) << id;
        // A missing file doesn't keep a switch from completing, so the font has to be looked for
        // by name.
        ASSERT_TRUE(Fonts::Obj().has(Language::VX_MAIN_MEDIUM())) << id;
        for (const QString& name : {Language::VX_NIUNIU(), Language::VX_MAHJONG()}) {
            // An empty name means there is no family to look up for that language.
            if (!name.isEmpty()) {
                // QFontInfo tells which font was really matched, so a substitute from the device
                // fails here.
                EXPECT_THAT(QFontInfo(Fonts::Obj().font(name, false)).family().toStdString(), StartsWith("VX ")) << id;
            }
        }
    }
}

} // namespace
} // namespace vx
