/*
 * Checks a nickname in order of cost and returns the first objection: too short, then reserved,
 * then containing filtered words.
 */
#include "screens/account/profile/NicknameRule.h"

#include "client/config/Language.h"
#include "client/widgets/WordFilter.h"
#include "engine/base/Text.h"

namespace vx {

namespace {

constexpr int SHORTEST_NICKNAME = 4;

/// A seat shows these in the place of a name.
const QStringList STATE_WORDS{"allin", "call", "check", "fold", "idle", "raise"};

} // namespace

QString objectionToNickname(const QString& nickName) {
    const Language& language = Language::Obj();
    // The size counts UTF-16 units, so "abc" is refused here and "abcd" goes on to the next tests.
    if (nickName.size() < SHORTEST_NICKNAME)
        return language.text("nicknamelimit");
    // The prompt must match exactly, but state words match in any case: "Fold" is refused, while
    // "Folder" passes this test.
    if (nickName == language.text("enternickname") || STATE_WORDS.contains(nickName.toLower()))
        return language.text("nicknameillegal");

    QStringList found;
    for (const BadWord& each : Helpers::FilterBadWord(nickName, Occurrences::First))
        found.append('"' + each.word + '"');
    // All the words found are named in one message, each in quotes and parted by commas.
    return found.isEmpty() ? QString()
                           : fillPlaceholder(language.text("nicknamebadwords"), "badwords", found.join(", "));
}

} // namespace vx
