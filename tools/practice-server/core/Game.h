/*
 * Names the two games the server runs and the code each has in messages.
 */
#pragma once

#include <QString>

#include <array>

namespace vx::practice {

enum class Game { Niuniu, Solvarra };

inline constexpr std::array GAMES{Game::Niuniu, Game::Solvarra};

inline QString gameCode(Game game) {
    return game == Game::Niuniu ? "NIUNIU" : "VTRX";
}

} // namespace vx::practice
