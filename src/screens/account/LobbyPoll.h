#pragma once

#include "client/session/ILobby.h"
#include "engine/base/Runtime.h"

namespace vx {

/// Starts or stops the lobby's leaderboard poll. A lobby that has gone stays gone.
inline void runLobbyPoll(bool run) {
    if (auto* lobby = Runtime::find<ILobby>())
        lobby->StartAllTimers(run);
}

} // namespace vx
