/*
 * Loads server reference data from small JSON messages and checks what the client derives from it:
 * a running server clock, level names and steps, store picture addresses and translated table
 * names. The tests move the fixture's clock by hand, so elapsed time is exact to the millisecond.
 * ReferenceData::Obj() is shared state, which some tests fill before they query it.
 */
#include "client/model/ReferenceData.h"

#include "client/model/TesterNames.h"
#include "support/ModelTest.h"

namespace vx {

using Reference = ModelTest;

TEST_F(Reference, TheClockShowsTheServersTimeOfDayAndCountsDownToTrueInstants) {
    clock.advance(40s);
    auto config = loaded<SystemConfigData>("{'serverTime': ['2015-08-17T10:18:33.000+08:00'], 'vipLevels': []}");
    const QDateTime aMinuteLater = instantOf(json("'2015-08-17T10:19:33.000+08:00'"));

    // It is now 10:18:35.5 on the server. The text drops the half second, but the countdown keeps
    // it: 60,000 - 2,500 = 57,500 ms.
    clock.advance(2500ms);
    EXPECT_EQ(config.getCurrentServerTimeStr(), "10:18:35");
    EXPECT_EQ(config.getCurrentCountdownTimestamp(aMinuteLater), 57'500);
    EXPECT_EQ(config.getCurrentCountdownTimestamp({}), 0);

    config.setServerTime(ServerTime::of({}));
    clock.advance(70s);
    EXPECT_EQ(config.getCurrentCountdownTimestamp(aMinuteLater), 0);

    // 21:19:00 at -05:00 is the same instant as 10:19:00 at +08:00, so 33 seconds remain, although
    // the text shows the time of day in the offset that was sent.
    config.setServerTime(ServerTime::of(json("'2015-08-16T21:19:00.000-05:00'")));
    EXPECT_EQ(config.getCurrentServerTimeStr(), "21:19:00");
    EXPECT_EQ(config.getCurrentCountdownTimestamp(aMinuteLater), 33'000);
}

TEST_F(Reference, AConfigurationWithoutLevelsOrTimeKeepsWhatItHas) {
    SystemConfigData config;
    // The load fails for want of vipLevels, yet the picture prefix from the same message stays in
    // config, as the last address below shows.
    EXPECT_THROW(config.loadFrom(json("{'fppStoreImageUrlPrefix': 'https://shop.test', 'serverTime': []}")), Error);
    EXPECT_EQ(config.getCurrentServerTimeStr(), "");
    EXPECT_EQ(config.getCurrentCountdownTimestamp(clock.now().addDays(1)), 0);

    EXPECT_EQ(ReferenceData::Obj().getFppStoreImageUrl(12), "");
    ReferenceData::Obj().systemConfig = config;
    EXPECT_EQ(ReferenceData::Obj().getFppStoreImageUrl(12), "https://shop.test/12.png?v=598");
}

TEST_F(Reference, LevelsAreNamedInThePlayersLanguageAndKnowTheNextStep) {
    const auto config = loaded<SystemConfigData>(R"({'vipLevels': [
        {'id': 1001, 'levelName': 'Earth \t Dragon'}, {'id': 1003, 'levelName': 'Water Dragon', 'requiredPoint': 3000},
        {'id': 1002, 'requiredPoint': 750}]})");
    EXPECT_EQ(config.getVipLevel(1001)->levelName, "Dragon of Earth");
    EXPECT_EQ(config.getVipLevel(1003)->levelName, "Water Dragon");
    // The order in the message does not matter: 1002 comes last but follows 1001. The highest
    // level has no next step and gives 0, and the unlisted 7 gets the same 750 as the first level.
    for (const auto& [level, points] : {std::pair{1001, 750}, {1002, 3000}, {1003, 0}, {7, 750}})
        EXPECT_EQ(config.getNextLevelRequiredPoint(level), points) << level;
}

TEST_F(Reference, TheDictionaryIgnoresCaseAndOuterBlanksAndIsReplacedWhole) {
    ReferenceData& reference = ReferenceData::Obj();
    reference.gameNameDictionaryData.loadFrom(json("{'items': [{'enName': ' Big Niu', 'xxName': 'Grand'}]}"));
    EXPECT_EQ(reference.TranslateTableName("BIG NIU "), "Grand");
    // Blanks inside a name count, so two of them miss the entry and the name comes back as it was
    // given.
    EXPECT_EQ(reference.TranslateTableName("Big  Niu"), "Big  Niu");

    // Items that are no array still replace the old dictionary, with an empty one.
    reference.gameNameDictionaryData.loadFrom(json("{'items': 3}"));
    EXPECT_EQ(reference.TranslateTableName("Big Niu"), "Big Niu");
}

TEST(TesterNames, StayDistinctEvenWhenEveryNumberIsTaken) {
    TesterNames names("Tester");
    QSet<QString> given;
    for (int index = 0; index < TesterNames::DRAWN_NUMBERS; ++index)
        given << names.standInFor(numberText(index));
    EXPECT_EQ(given.size(), TesterNames::DRAWN_NUMBERS);
    EXPECT_TRUE(given.contains("Tester0") && given.contains("Tester9999"));

    EXPECT_EQ(names.standInFor("one more"), "Tester10000");
    EXPECT_EQ(names.standInFor("and another"), "Tester10001");
    EXPECT_TRUE(given.contains(names.standInFor("17")));
}

} // namespace vx
