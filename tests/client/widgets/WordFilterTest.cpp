/*
 * Checks how a chat line is searched for blocked words, masked, or held back for containing a
 * link. The word list is loaded from the configuration in the source tree, so the expected results
 * depend on its entries and their order.
 */
#include "client/widgets/WordFilter.h"

#include "client/config/Deployment.h"
#include "client/config/Language.h"
#include "client/protocol/TableMessages.h"
#include "engine/net/Package.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WordFilter : public EngineTest {
protected:
    static constexpr int ME = 1;
    static constexpr int OTHER = 2;

    WordFilter() {
        // The package must be installed first, as the deployment is then loaded from it.
        Runtime::install<Package>(VX_SOURCE_DIR "/assets/config");
        Deployment::Obj().loadFromPackage();
        Language::Obj().setTexts(Language::langId(), "weblinknotallowed=No links");
    }

    static std::optional<QString> shown(const QString& line, int speaker = OTHER) {
        TableChatOutData chat;
        chat.userid = speaker;
        chat.msg = line;
        return Helpers::FilterChatMsg(chat, ME);
    }
};

TEST_F(WordFilter, FindsWordsInsideOthersByListOrderAndThenByPosition) {
    // The entry "test" comes before "ass" in the list, so its match at 9 precedes those at 0 and
    // 3.
    EXPECT_THAT(Helpers::FilterBadWord("Assassin test", Occurrences::All),
                ElementsAre(BadWord{9, "test"}, BadWord{0, "ass"}, BadWord{3, "ass"}));
    EXPECT_THAT(Helpers::FilterBadWord("Assassin", Occurrences::First), ElementsAre(BadWord{0, "ass"}));
}

TEST_F(WordFilter, SurvivesACarelessList) {
    // An empty text is found at every position of a line, so this entry must be passed over.
    Deployment::Obj().blockedWords = {"", "no"};
    EXPECT_THAT(Helpers::FilterBadWord("no", Occurrences::All), IsEmpty());
    EXPECT_THAT(Helpers::FilterBadWord("not", Occurrences::All), ElementsAre(BadWord{0, "no"}));
}

TEST_F(WordFilter, MasksEveryOccurrenceAndLetsTheEarlierEntryWin) {
    // A mask is three stars whatever the length of the word, and case does not matter.
    EXPECT_EQ(shown("Pass the TEST, pass it"), "P*** the ***, p*** it");
    EXPECT_EQ(shown("jackass"), "jack***");
    EXPECT_EQ(shown("sexy"), "***");
}

TEST_F(WordFilter, DropsOthersLinksAndTellsThePlayerOfTheirOwn) {
    for (const char* link : {"see http://win.example/x", "a.bc", "9.cc"}) {
        EXPECT_EQ(shown(link), std::nullopt) << link;
        EXPECT_EQ(shown(link, ME), "No links") << link;
    }
    // Dots alone do not make a link: here digits, capitals, a space before or a single letter
    // follow or surround them.
    for (const char* line : {"raise 2.50", "well.DONE", "so ...ok", "a.b"})
        EXPECT_EQ(shown(line), line);
}

} // namespace
} // namespace vx
