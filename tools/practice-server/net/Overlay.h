#pragma once

#include "practice-server/core/Game.h"

namespace vx::practice {

/// Writes the files that, given to the client as its overlay, point it at a practice server and let it enter `game`.
/// `authenticateConfig.json` appears last and all at once, so a script can wait for it. Throws on failure.
void writeOverlay(const QString& folder, int httpPort, Game game);

} // namespace vx::practice
