/*
 * Checks that `CommandLine::parse` reads its options, takes the page query from its second
 * argument when the line gives none, and throws `Error` on lines it cannot use.
 */
#include "app/CommandLine.h"

#include "support/Printers.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    const ScratchFolder overlay;
    // Covers both spellings, with the value as the next argument and after an equals sign. The
    // query on the line must win over the one from the environment.
    const auto options = CommandLine::parse({"--overlay", overlay.path(), "--query", "?a=b&c=d", "--param", "flag=x=y",
                                             "--param=server=", "--size", "1280x720", "--offline"},
                                            "token=unused");

    EXPECT_EQ(options.overlayFolder, overlay.path());
    EXPECT_EQ(options.pageQuery, "a=b&c=d");
    // The text is split at its first equals sign, so "flag=x=y" keeps "x=y" as its value. An empty
    // value is allowed, unlike an empty name.
    EXPECT_EQ(options.startParameters, (QHash<QString, QString>{{"flag", "x=y"}, {"server", ""}}));
    EXPECT_EQ(options.windowSize, QSize(1280, 720));
    EXPECT_TRUE(options.offline);
    EXPECT_FALSE(options.wantsHelp);
}

TEST(CommandLineTest, TakesTheQueryFromTheEnvironmentWhenNoneIsGiven) {
    EXPECT_EQ(CommandLine::parse({}, "token=t").pageQuery, "token=t");
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
    const QStringList badLines[] = {
        {"--unknown"},
        {"stray"},
        {"--query"},
        {"--param", "novalue"},
        {"--param", "=x"},
        {"--size", "1280"},
        {"--size", "0x720"},
        {"--size", "99999x720"},
        {"--size", "-800x600"},
        {"--offline=maybe"},
        {"--overlay", "/no/such/folder"},
    };
    for (const QStringList& line : badLines)
        EXPECT_THROW(CommandLine::parse(line), Error) << line.join(' ').toStdString();
}

} // namespace
} // namespace vx
