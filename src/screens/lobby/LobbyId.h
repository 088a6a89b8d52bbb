#pragma once

namespace vx {

/// The game whose lobby is shown. It selects the skin of every lobby view.
enum class LobbyId { None, Niuniu, Solvarra };

/// The frame of a clip that also has one for the lobby without a game.
constexpr int lobbyFrameOf(LobbyId lobby) {
    return int(lobby);
}

/// The frame of a clip that has one for each game.
constexpr int gameFrameOf(LobbyId lobby) {
    return lobby == LobbyId::Solvarra ? 1 : 0;
}

} // namespace vx
