/*
 * Keeps two bounded lists of markup lines, one for events and one for chat, and raises `changed`
 * after each addition or clearing. Text is escaped before it is stored, so a nickname such as
 * `<b>` shows as typed.
 */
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

void TableLog::appendSystemMessage(const QString& highlighted, const QString& normal) {
    append(system, (highlighted.isEmpty() ? QString() : highlight(highlighted) + ' ') + escapeMarkup(normal));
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
    // One line is added at a time, so dropping one is enough: with a limit of 50, the 51st pushes
    // out the first.
    if (std::ssize(lines) > maxLines)
        lines.pop_front();
    changed();
}

} // namespace vx
