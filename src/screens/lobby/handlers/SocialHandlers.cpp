/*
 * Connects the lobby's signal for a win to the social feed, for as long as the lobby lives.
 */
#include "screens/lobby/handlers/LobbyHandlers.h"
#include "screens/social/SocialManager.h"

namespace vx {

void shareTournamentWins(UILobbyScreen& lobby) {
    lobby.lobbyData.winReadyToShare.connect(lobby.lifetime(),
                                            [](const QString& name, const QString& place, const QString& prize) {
                                                // Looked up at each win, not when connecting, so a
                                                // platform that is null at first can still be used
                                                // for a later win.
                                                if (CSocialBase* platform = SocialManager::facebook())
                                                    platform->ShowFeedWinTournament(name, place, prize);
                                            });
}

} // namespace vx
