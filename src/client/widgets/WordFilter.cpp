/*
 * Finds blocked words by plain substring search and masks them in chat lines. A chat line is
 * checked for links first; then one hit for each listed word is enough, since the replacement
 * masks all of its occurrences.
 */
#include "client/widgets/WordFilter.h"

#include "client/config/Deployment.h"
#include "client/config/Language.h"
#include "client/protocol/TableMessages.h"

#include <QRegularExpression>

namespace vx::Helpers {

namespace {

constexpr qsizetype SHORTEST_WORD = 3;

/// Whatever else a web address has, it has a name, a dot and the first two letters of a domain.
bool holdsLink(const QString& text) {
    static const QRegularExpression link(R"([A-Za-z0-9_]\.[a-z]{2})");
    return text.contains(link);
}

} // namespace

QStringList BLOCKED_WORDS() {
    return Deployment::Obj().blockedWords;
}

std::vector<BadWord> FilterBadWord(const QString& text, Occurrences occurrences) {
    std::vector<BadWord> hits;
    if (text.size() < SHORTEST_WORD)
        return hits;
    for (const QString& word : BLOCKED_WORDS()) {
        // An empty word would match without moving the search on, and the loop would never end.
        qsizetype position = word.isEmpty() ? -1 : text.indexOf(word, 0, Qt::CaseInsensitive);
        while (position >= 0) {
            hits.push_back({int(position), word});
            if (occurrences == Occurrences::First)
                break;
            // Searching on behind the hit keeps hits of one word apart: "aaaa" holds "aa" at 0 and
            // 2.
            position = text.indexOf(word, position + word.size(), Qt::CaseInsensitive);
        }
    }
    return hits;
}

std::optional<QString> FilterChatMsg(const TableChatOutData& chat, int playerId) {
    QString line = chat.msg;
    if (holdsLink(line)) {
        // Players see a notice in place of their own line.
        if (chat.userid != playerId)
            return std::nullopt;
        line = Language::Obj().text("weblinknotallowed");
    }
    // The hits come from the unmasked line, so a word that an earlier mask has cut into is no
    // longer found here.
    for (const BadWord& hit : FilterBadWord(line, Occurrences::First))
        line.replace(hit.word, "***", Qt::CaseInsensitive);
    return line;
}

} // namespace vx::Helpers
