/*
 * Checks how the client recognises a language, loads its texts and fonts, and joins words the way
 * that language does. The fixture puts small text and font files into the overlay of ConfigTest,
 * so a switch of language reads them through the installed Package. A switch that has to load
 * finishes when the clock is advanced, and then records the text of "hello", which shows the
 * language in force at that moment. Tests of pure wording skip the loading: they hand over texts
 * directly or set just the language id.
 */
#include "client/config/Language.h"

#include "ConfigTest.h"
#include "engine/display/Fonts.h"

#include <QtEndian>

namespace vx {
namespace {

using namespace testing;

// Lays out a font package as its reader expects it: the length of the header as four big-endian
// bytes, the JSON header, then the bytes of the faces. The header "{" thus becomes 00 00 00 01 7B.
QByteArray fontFile(const QByteArray& header, const QByteArray& faces = {}) {
    QByteArray length(4, 0);
    qToBigEndian(quint32(header.size()), length.data());
    return length + header + faces;
}

// English and Japanese map VX-Sans to different families, A and C, so a test can tell from the
// family which language's font table is in force.
class Languages : public ConfigTest {
protected:
    Languages() {
        overlay.write("locale/en_US/lang.properties", "hello=Hello");
        overlay.write("assets/fonts/en_US.fonts", fontFile(R"({"fonts":{"VX-Sans":["A"], "VX-NiuNiu-en":["B"]}})"));
        overlay.write("locale/ja_JP/lang.properties", "hello=こんにちは");
        overlay.write("assets/fonts/ja_JP.fonts", fontFile(R"({"fonts":{"VX-Sans":["C"]}})"));
    }

    // Leaves the clock alone, so that a test can look at the state between the start of a switch
    // and its end.
    void choose(LangId id) {
        language.setLang(id, lifetime, [this] { completions << language.text("hello"); });
    }
    void chooseAndWait(LangId id) {
        choose(id);
        clock.advance(0ms);
    }
    static QStringList familiesOf(const QString& name) { return Fonts::Obj().font(name, false).families(); }

    Language& language = Language::Obj();
    QStringList completions;
};

// The part after "-" or "_" and the case of the letters don't count, and some country codes stand
// for a language: "kh" gives km and "jp-x_y" gives ja.
TEST_F(Languages, ATextNamesOneOfTheEightCodesOrNone) {
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"en_GB", "en"}, {"zh-TW", "zh"}, {"kh", "km"}, {"jp-x_y", "ja"}, {"EN", "en"}, {"Ko-KR", "ko"}, {"pt-BR", {}},
        {"xx", {}},      {"5", {}},       {{}, {}},     {"my", {}},       {"bm", {}},   {"aud", {}},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(Language::identifyLanguage(text), code) << text.toStdString();
    // This lookup has an id for "aud" although identifyLanguage gives none, so the two can't be
    // exchanged for each other.
    EXPECT_EQ(int(Language::getLangIdByLangStr("aud")), 9);
}

// The user's order decides, and unknown entries are passed over: de-DE and de are skipped before
// th_TH.UTF-8 gives th. Country codes such as "kr" don't count here, though a page's lang
// parameter accepts them. English is the answer when nothing matches or the list is empty.
TEST_F(Languages, TheSystemsLanguageIsTheFirstOfTheUsersThatTheClientHas) {
    const std::pair<QStringList, QString> cases[] = {
        {{"ja-JP", "en-US"}, "ja"}, {{"de-DE", "de", "th_TH.UTF-8"}, "th"},
        {{"zh-Hant-TW"}, "zh"},     {{"KO"}, "ko"},
        {{"de-DE", "pt"}, "en"},    {{"C"}, "en"},
        {{"kr", "cn"}, "en"},       {{}, "en"},
    };
    for (const auto& [languages, code] : cases)
        EXPECT_EQ(Language::firstOwnLanguage(languages), code) << languages.join(' ').toStdString();
}

// A line is split at its first "=", so sum keeps "1+1=2"; blanks around key and text go, a written
// \n becomes a line break, and the later of two equal keys wins. The key asked for is put in lower
// case, so "Buy In" finds buyin, while an entry stored as Caps is out of reach.
TEST_F(Languages, TheFileIsReadLineByLine) {
    language.setTexts(LangId::en, "no entry\n buyin = Buy\\nin \r\nsum=1+1=2\nCaps=x\nabc=y\ntwice=1\ntwice=straße");

    const std::pair<QString, QString> cases[] = {{"Buy In", "Buy\nin"}, {"sum", "1+1=2"}, {"twice", "straße"},
                                                 {"Caps", ""},          {"a b c", ""},    {"no entry", ""}};
    for (const auto& [key, text] : cases)
        EXPECT_EQ(language.text(key), text);
    // Upper case can lengthen a text: the six letters of "straße" become seven.
    EXPECT_EQ(language.text("twice", LetterCase::Upper), "STRASSE");
    EXPECT_EQ(language.textOrKey("Other Key"), "Other Key");
}

TEST_F(Languages, ASwitchBackIsImmediateAndBringsItsFontsBack) {
    choose(LangId::en);
    EXPECT_FALSE(language.LoadFontCompleted());
    clock.advance(0ms);
    chooseAndWait(LangId::ja);
    EXPECT_THAT(familiesOf("VX-Sans"), ElementsAre("C"));

    // The clock isn't advanced here: English was loaded before, so the switch must complete within
    // the call.
    choose(LangId::en);
    EXPECT_THAT(completions, ElementsAre("Hello", "こんにちは", "Hello"));
    EXPECT_THAT(familiesOf("VX-Sans"), ElementsAre("A"));
    EXPECT_THAT(familiesOf(Language::VX_NIUNIU()), ElementsAre("B"));
    // The English table has no entry of its own for this name, which ends up at the family of
    // VX-Sans.
    EXPECT_THAT(familiesOf(Language::VX_MAHJONG()), ElementsAre("A"));
}

TEST_F(Languages, ASlowLoadDoesNotOvertakeALaterChoice) {
    chooseAndWait(LangId::en);
    // The Japanese load is still pending when English is chosen again. When it arrives, it may
    // change neither the fonts nor the text that a completion sees.
    choose(LangId::ja);
    chooseAndWait(LangId::en);

    EXPECT_THAT(completions, Each(QString("Hello")));
    EXPECT_THAT(familiesOf("VX-Sans"), ElementsAre("A"));
}

// A failed load still completes, with empty texts, so that nobody waits forever. It isn't
// remembered as loaded, which is why the second choice finds the file written in between.
TEST_F(Languages, AMissingTextFileCompletesAndIsTriedAgain) {
    chooseAndWait(LangId::th);
    EXPECT_TRUE(language.LoadFontCompleted());
    EXPECT_THAT(log.text(), HasSubstr("Warning: Cannot load locale at locale/th_TH/lang.properties?v=598"));

    overlay.write("locale/th_TH/lang.properties", "hello=สวัสดี");
    chooseAndWait(LangId::th);
    EXPECT_THAT(completions, ElementsAre("", "สวัสดี"));
}

TEST_F(Languages, ADamagedFontPackageLeavesTheDevicesFontsOfThatLanguage) {
    const auto withFace = [](const char* size) {
        return fontFile(R"({"fonts":{"VX-Sans":["C"]}, "faces":[{"size":)" + QByteArray(size) + "}]}", "junk");
    };
    // In turn: too short for the length field; a length of 4294967295 with four bytes behind it; a
    // header that isn't JSON; a face of five bytes where "junk" has four; a negative size; and a
    // size that fits bytes which are no font.
    for (const QByteArray& file :
         {QByteArray("ab"), QByteArray(8, '\xFF'), fontFile("{"), withFace("5"), withFace("-1"), withFace("4")})
        EXPECT_FALSE(FontPackage::load(file));

    overlay.write("assets/fonts/ja_JP.fonts", withFace("5"));
    chooseAndWait(LangId::ja);
    EXPECT_THAT(completions, ElementsAre("こんにちは"));
    EXPECT_THAT(familiesOf(Language::VX_MAIN_MEDIUM()), Contains("Noto Sans CJK JP"));
}

// Outside a debug run the later value wins and the switch completes; with debugging on, the
// duplicate is logged and the completion never comes.
TEST_F(Languages, ADuplicateKeyStopsADebugRun) {
    overlay.write("locale/en_US/lang.properties", "hello=1\nhello=2");
    Debug::turnOn();
    chooseAndWait(LangId::en);

    EXPECT_THAT(completions, IsEmpty());
    EXPECT_THAT(log.text(), HasSubstr("Duplicated language string: hello"));
}

TEST_F(Languages, TheLoadingScreenSpeaksAllEightWithoutAFile) {
    for (int id = 0; id < Language::LANGUAGE_COUNT; ++id) {
        for (const char* key : {"updateisrequired", "checkingforupdates"})
            EXPECT_TRUE(Language::getPreloaderText(key, LangId(id)).contains("{version}"));
    }
    EXPECT_EQ(Language::getPreloaderText("loading", LangId::zh), "加载中");
    // Joining the two results checks both at once: a language without loading texts and an unknown
    // key each give an empty text.
    EXPECT_EQ(Language::getPreloaderText("loading", LangId::bm) + Language::getPreloaderText("other"), "");
}

// Empty items are dropped before joining, so no separator is left over. Thai puts a space between
// the items and its joining word directly before the last one.
TEST_F(Languages, AListIsJoinedAsTheLanguageJoinsOne) {
    const struct {
        LangId id;
        QStringList items;
        QString list;
    } cases[] = {
        {LangId::en, {"100 FPP", "", "2 tickets"}, "100 FPP and 2 tickets"},
        {LangId::en, {"5 RMB", "100 FPP", "2 tickets"}, "5 RMB, 100 FPP and 2 tickets"},
        {LangId::en, {"", "2 tickets"}, "2 tickets"},
        {LangId::id, {"100 FPP", "2 tiket"}, "100 FPP dan 2 tiket"},
        {LangId::vi, {"100 FPP", "2 vé"}, "100 FPP và 2 vé"},
        {LangId::km, {"100 FPP", "សំបុត្រ 2 សន្លឹក"}, "100 FPP និង សំបុត្រ 2 សន្លឹក"},
        {LangId::ko, {"100 FPP", "티켓 2장"}, "100 FPP, 티켓 2장"},
        {LangId::zh, {"100 积分", "2张门票"}, "100 积分、2张门票"},
        {LangId::th, {"100 FPP", "ตั๋ว 2 ใบ"}, "100 FPP และตั๋ว 2 ใบ"},
        {LangId::th, {"100 FPP", "฿ 5", "", "ตั๋ว 2 ใบ"}, "100 FPP ฿ 5 และตั๋ว 2 ใบ"},
        {LangId::th, {"", "ตั๋ว 2 ใบ"}, "ตั๋ว 2 ใบ"},
        {LangId::th, {"", ""}, ""},
    };
    for (const auto& [id, items, list] : cases) {
        // Sets the id without loading files, since the joining words don't come from the overlay.
        Language::setLangId(id);
        EXPECT_EQ(language.list(items), list) << items.join('|').toStdString();
    }
}

TEST_F(Languages, BracketsAndSeparatorsAreTheLanguagesOwn) {
    const struct {
        LangId id;
        QString bracketed, aside, clauses;
    } cases[] = {
        {LangId::en, "Dewi (B)", "5 RMB (cash wallet)", "Min. bet: 2; Min. buy-in: 30"},
        {LangId::id, "Dewi (B)", "5 RMB (cash wallet)", "Min. bet: 2; Min. buy-in: 30"},
        {LangId::th, "Dewi (B)", "5 RMB (cash wallet)", "Min. bet: 2 Min. buy-in: 30"},
        {LangId::zh, "Dewi（B）", "5 RMB【Cash wallet】", "Min. bet: 2；Min. buy-in: 30"},
        {LangId::ja, "Dewi（B）", "5 RMB【Cash wallet】", "Min. bet: 2；Min. buy-in: 30"},
    };
    for (const auto& [id, bracketed, aside, clauses] : cases) {
        Language::setLangId(id);
        EXPECT_EQ("Dewi" + language.bracketed("B"), bracketed);
        EXPECT_EQ("5 RMB" + language.aside("Cash wallet"), aside);
        EXPECT_EQ(language.clauses({"Min. bet: 2", "Min. buy-in: 30"}), clauses);
    }
    Language::setLangId(LangId::en);
    // English lowers the first letter of an aside, as in "(cash wallet)", but leaves an
    // abbreviation such as VIP alone.
    EXPECT_EQ(language.aside("VIP wallet"), " (VIP wallet)");
}

TEST_F(Languages, OnlyExactlyOneTakesTheFormForOneAndOnlyWhereTheLanguageHasOne) {
    language.setTexts(LangId::en, "wins={count} wins\nwins.one={count} win");
    // Thai gets an entry for one as well, to show that it is ignored even when the count is 1.
    language.setTexts(LangId::th, "wins=ชนะ {count} ครั้ง\nwins.one=wrong");
    const struct {
        LangId id;
        const char* key;
        double count;
        QString text;
    } cases[] = {
        {LangId::en, "wins", 1, "1 win"},      {LangId::en, "wins", 0, "0 wins"},
        {LangId::en, "wins", 1.5, "1.5 wins"}, {LangId::en, "wins", 5700, "5,700 wins"},
        {LangId::th, "wins", 1, "ชนะ 1 ครั้ง"},  {LangId::th, "wins", 2, "ชนะ 2 ครั้ง"},
    };
    for (const auto& [id, key, count, text] : cases) {
        Language::setLangId(id);
        EXPECT_EQ(language.counted(key, count), text) << key << ' ' << count;
    }
}

} // namespace
} // namespace vx
