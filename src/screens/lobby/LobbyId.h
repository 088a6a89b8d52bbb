#pragma once

#include "client/config/Language.h"
#include "engine/layout/UILabel.h"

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

/// The tile game's lobby writes in its own font; the others share Niuniu's.
inline QString gameFontOf(LobbyId lobby) {
    return lobby == LobbyId::Solvarra ? Language::VX_MAHJONG() : Language::VX_NIUNIU();
}

/// Only the Niuniu lobby's labels carry the default shadow.
inline void shadeForLobby(UILabel& label, LobbyId lobby) {
    label.setTfFilterFactory(lobby == LobbyId::Niuniu ? UILabel::defaultTextFieldFilterFactory() : TextFilterFactory());
}

} // namespace vx
