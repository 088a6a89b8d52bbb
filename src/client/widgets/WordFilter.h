#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace vx {

struct TableChatOutData;

struct BadWord {
    int position = 0;
    QString word;

    bool operator==(const BadWord&) const = default;
};

enum class Occurrences { First, All };

/// The filter for nicknames and table chat.
namespace Helpers {

/// The deployment's moderation list, in lower case. Its order decides which of two overlapping words is masked.
QStringList BLOCKED_WORDS();

/// The blocked words in a text, in any letter case and also inside longer words: by list order, then by position.
std::vector<BadWord> FilterBadWord(const QString& text, Occurrences occurrences);

/// The line to show, with its blocked words masked; none for another player's line that holds a link.
/// The record is left alone, since every screen is handed the same one.
std::optional<QString> FilterChatMsg(const TableChatOutData& chat, int playerId);

} // namespace Helpers

} // namespace vx
