#pragma once

#include "support/scenario/ScriptedClient.h"

namespace vx {

/// A long evening at five tables, stay after stay, for finding what the client fails to let go of. The tables follow a
/// script: a server in the same process would grow by its record of the hands.
class Evening {
public:
    static constexpr int TABLES = 5;

    /// The client is at the login screen of the game's edition. `look` is to draw the stage, so that textures get made.
    Evening(ScriptedClient& client, QString gameCode, std::function<void()> look);

    /// Takes the language of this flag, logs in, plays so many hands at each table, closing and reopening one table
    /// after each, and logs out.
    void stay(const QString& flag, int handsPerTable);
    void logOut();

private:
    template <typename Script>
    void play(int handsPerTable);

    ScriptedClient& client;
    QString gameCode;
    std::function<void()> look;
    int handId = 1;
};

} // namespace vx
