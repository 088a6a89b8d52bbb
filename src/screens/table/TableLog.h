#pragma once

#include "engine/base/Signal.h"

#include <QString>

#include <deque>

namespace vx {

/// The latest events and chat of a table, as lines of markup. The log form only shows them.
class TableLog {
public:
    using Lines = std::deque<QString>;

    explicit TableLog(int maxLines) : maxLines(maxLines) {}

    Signal<> changed;

    /// Both take plain text, and escape it.
    void appendSystemMessage(const QString& highlighted, const QString& normal = {});
    void appendChatMessage(const QString& speaker, const QString& message);
    void ClearAll();

    /// The oldest first.
    const Lines& systemLines() const { return system; }
    const Lines& chatLines() const { return chat; }

    /// "You (nickname)" for the player, and the nickname for anybody else.
    static QString nameOf(int userId);

private:
    void append(Lines& lines, QString line);

    int maxLines;
    Lines system;
    Lines chat;
};

} // namespace vx
