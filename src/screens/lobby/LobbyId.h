#pragma once

namespace vx {

/// The game whose lobby is shown. It selects the skin of every lobby view.
enum class LobbyId { None, Niuniu, Solvarra };

/// The frame of a clip that has one for each game.
constexpr int gameFrameOf(LobbyId lobby) {
    return lobby == LobbyId::Solvarra ? 1 : 0;
}

} // namespace vx
