/*
 * Runs the pack tool on small source trees and checks the package: texts for each language, equal
 * bytes from equal sources, incremental builds, stale files and error messages. A test writes its
 * sources into the fixture's temporary folder, packs them and reads the result back. Package and
 * cache outlive resetSources(), so a later build in the same test starts from what the earlier one
 * left, and the order of writes and packs matters.
 */
#include "pack/PackTest.h"

#include <QDirIterator>

namespace vx {
namespace {

using testing::HasSubstr;
using PackBuild = PackTest;

// The keys are relative to the folder, so two trees at different roots compare equal when their
// names and bytes agree.
std::map<QString, QByteArray> filesBelow(const QDir& folder) {
    std::map<QString, QByteArray> files;
    for (QDirIterator file(folder.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = file.next();
        files[folder.relativeFilePath(path)] = contentOf(path);
    }
    return files;
}

TEST_F(PackBuild, TextsAreWrittenPerLanguage) {
    write("locale/a.yaml", "win: {en: \"A = {n}\\nB\", zh: '赢{n}'}\n_small: {all: a}\n_capital: {all: A, zh: B}");
    pack();
    // The keys come out sorted, whatever their order in the source. The YAML escape makes a real
    // line break in the text, which the properties file holds again as a backslash and an n.
    EXPECT_EQ(packed("locale/en_US/lang.properties"), "_capital=A\n_small=a\nwin=A = {n}\\nB\n");
    // A language's own text wins over "all": _capital is B here but A in English, while _small is
    // the same in both.
    EXPECT_EQ(packed("locale/zh_CN/lang.properties"), "_capital=B\n_small=a\nwin=赢{n}\n");
}

TEST_F(PackBuild, ACountsTextMayHaveAFormForOneThing) {
    write("locale/a.yaml", "wins: {en: {one: '{n} win', other: '{n} wins'}, zh: '{n}胜'}");
    pack();
    EXPECT_EQ(packed("locale/en_US/lang.properties"), "wins={n} wins\nwins.one={n} win\n");
    EXPECT_EQ(packed("locale/zh_CN/lang.properties"), "wins={n}胜\n");
}

TEST_F(PackBuild, TheSameSourcesGiveTheSameBytes) {
    write("locale/a.yaml", "win: {en: Win, zh: 赢}");
    write("layouts/main/View.yaml", "children: [{image: dot}, {image: plate}]");
    write("sounds/all.yaml", "{layers: [{sox: synth 0.1 pinknoise}, {say: one, voice: en-us+f3}], effects: reverb}");
    pack();
    // Another output folder and another cache make the tool build from nothing. With the first
    // cache it could hand back its earlier results, and equal bytes would prove little.
    ASSERT_TRUE(run({"build", "assets", "again", "other-cache"}).succeeded);
    EXPECT_TRUE(filesBelow(folder.filePath("package")) == filesBelow(folder.filePath("again")));
}

TEST_F(PackBuild, OnlyWhatAChangeReachesIsMadeAgain) {
    // The symbol draws a circle that lives in another file, so a change to piece.svg has to reach
    // the picture "user" through the href.
    writeArt("user", "<symbol id='user' viewBox='0 0 9 9'><use href='#piece'/></symbol>");
    writeArt("piece", "<circle id='piece' r='4'/>");
    write("layouts/main/View.yaml", "children: [{image: dot}, {image: user}]");
    pack();
    EXPECT_EQ(pack(), "");

    writeArt("piece", "<circle id='piece' r='5'/>");
    EXPECT_EQ(pack(), "Package: 2 made, 1 files changed\n") << "the picture and its atlas";

    write("locale/a.yaml", "win: {en: Win, zh: Win}");
    EXPECT_EQ(pack(), "Package: 0 made, 2 files changed\n") << "no font needs a new character";
}

TEST_F(PackBuild, RemovesItsOwnStaleFilesAndNoOthers) {
    write("config/old.json", "{}");
    pack();
    EXPECT_EQ(packed("old.json"), "{}");

    // The path climbs out of assets, so this file lies in the package without the tool having made
    // it.
    write("../package/foreign.txt", "kept");
    resetSources();
    pack();
    EXPECT_FALSE(QFile::exists(folder.filePath("package/old.json")));
    EXPECT_EQ(packed("foreign.txt"), "kept");
}

TEST_F(PackBuild, AMistakeFailsWithItsFileAndLine) {
    struct Mistake {
        const char* file;
        const char* source;
        int line;
        const char* message;
    };
    const char* layout = "layouts/main/V.yaml";
    const char* texts = "locale/b.yaml";
    const char* art = "art/z.svg";
    const Mistake mistakes[] = {
        {layout, "children:\n- {image: dot}\n- {image: nothing}", 3, "no picture \"nothing\""},
        {layout, "children:\n- {image: dot, alhpa: 1}", 2, "unknown key \"alhpa\""},
        {layout, "children:\n- {image: dot, atlas: nowhere}", 2, "no atlas \"nowhere\""},
        {layout, "children:\n- {name: a, image: dot}\n- {name: a, image: dot}", 3, "V.yaml:2: note: first"},
        {layout, "children:\n- {name: width, image: dot}", 2, "cannot be named"},
        {layout, "children:\n- {image: dot, at: [1 / 0, 0]}", 2, "not a finite number"},
        {layout, "children:\n- {image: dot, at: [w, 0]}", 2, "unknown name \"w\""},
        {layout, "children:\n- {text: body}", 2, "needs a size"},
        {layout, "children:\n- {use: V}", 1, "contains itself"},
        {layout, "children:\n- {include: V}", 1, "contains itself"},
        {layout, "children:\n- {image: dot]", 2, "illegal flow end"},
        {"layouts/typo/V.yaml", "children: []", 1, "no layout domain \"typo\""},
        {texts, "x: {all: a}\nok: {all: b}", 2, "locale/a.yaml:1: note: first"},
        {texts, "x: {all: a}\nx: {all: b}", 2, "defined twice"},
        {texts, "x: {all: a}\ny: {en: b}", 2, "no zh text"},
        {texts, "x:\n  en: a {n}\n  zh: b", 3, "lacks {n}"},
        {texts, "x:\n  en: a\n  zh: b ???", 2, "lacks ???"},
        {texts, "x:\n  en: 牛\n  zh: 牛", 2, "lack \"牛\" (U+725B)"},
        {texts, "BuyIn: {all: a}", 1, "lower case"},
        {texts, "win.one: {all: a}", 1, "without spaces, = or ."},
        {texts, "x:\n  en: {one: 'a {n}', other: b}\n  zh: c {n}", 2, "lacks {n}"},
        {texts, "x:\n  en: {one: a}\n  zh: c", 2, "\"other\" is missing"},
        {texts, "x:\n  en: {one: a, many: b, other: c}\n  zh: c", 2, "unknown key \"many\""},
        {art, "<svg>\n<g id='dot'/></svg>", 2, "art/base.svg:2: note: first"},
        {art, "<svg><symbol id='a' viewBox='0 0 9 9'>\n<rect fill='url(#b)'/></symbol></svg>", 2, "the id \"b\""},
        {art, "<svg>\n<symbol id='a' viewBox='0 0 9 9' data-slice='5 1 5 1'/></svg>", 2, "no middle"},
        {art, "<svg>\n<symbol id='a' viewBox='0 0 9 9' data-loose='../../../a.png'/></svg>", 2, "outside"},
        {art, "<svg>\n<g id='a'></svg>\n\n", 2, "mismatch"},
        {"sounds/a.yaml", "layers:\n- {sox: synth sine 440}", 2, "a length"},
        {"sounds/a.yaml", "layers:\n- {sox: synth 0.1 sine 440 fade nonsense}", 2, "sox failed"},
    };
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.source);
        resetSources();
        // Gives the row that defines "ok" once more a text in another file to clash with.
        write("locale/a.yaml", "ok: {all: OK}");
        write(mistake.file, mistake.source);
        const Run result = tryPack();
        EXPECT_FALSE(result.succeeded);
        // The error must be the very first output, so a warning or progress line ahead of it would
        // fail the row.
        EXPECT_THAT(result.output, testing::StartsWith("assets/" + std::string(mistake.file) + ":" +
                                                       std::to_string(mistake.line) + ": error: "));
        EXPECT_THAT(result.output, HasSubstr(mistake.message));
    }
    // All rows share one folder and resetSources() clears only the sources, so this shows that
    // none of the failed builds left a package behind.
    EXPECT_FALSE(QFile::exists(folder.filePath("package")));
}

} // namespace
} // namespace vx
