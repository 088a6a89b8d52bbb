#include "screens/table/TableLog.h"

#include "client/config/Language.h"
#include "client/model/UserData.h"
#include "engine/base/Text.h"

namespace vx {

namespace {

QString highlight(const QString& text) {
    return "<font color='#99FF00'>" + escapeMarkup(text) + "</font>";
}

} // namespace

namespace {

/// Full-width punctuation, such as the bracket of "您（Ann）", carries its own room, so no blank follows it.
bool endsInFullWidth(const QString& text) {
    const char16_t last = text.isEmpty() ? u' ' : text.back().unicode();
    return (last >= 0x3000 && last <= 0x303F) || (last >= 0xFF01 && last <= 0xFF60);
}

} // namespace

void TableLog::appendSystemMessage(const QString& highlighted, const QString& normal) {
    const QString lead = highlighted.isEmpty()          ? QString()
                         : endsInFullWidth(highlighted) ? highlight(highlighted)
                                                        : highlight(highlighted) + ' ';
    append(system, lead + escapeMarkup(normal));
}

void TableLog::appendChatMessage(const QString& speaker, const QString& message) {
    append(chat, highlight(speaker) + escapeMarkup(message));
}

void TableLog::ClearAll() {
    system.clear();
    chat.clear();
    changed();
}

QString TableLog::nameOf(int userId) {
    const QString nickName = UserData::GetUserById(userId).nickName();
    return userId == UserData::player().id ? fillPlaceholder(Language::Obj().text("yournickname"), "nickname", nickName)
                                           : nickName;
}

void TableLog::append(Lines& lines, QString line) {
    lines.push_back(std::move(line));
    if (std::ssize(lines) > maxLines)
        lines.pop_front();
    changed();
}

} // namespace vx
