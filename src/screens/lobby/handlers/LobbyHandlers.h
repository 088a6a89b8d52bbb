#pragma once

#include "screens/lobby/UILobbyScreen.h"

namespace vx {

// The lobby's answers to the server, one file for each subject. Each function registers its subject's handlers.

void answerSessionMessages(UILobbyScreen& lobby);
void answerProfileMessages(UILobbyScreen& lobby);
void answerRoomMessages(UILobbyScreen& lobby);
void answerTableMessages(UILobbyScreen& lobby);
void raiseTournamentAlerts(UILobbyScreen& lobby);
void answerTournamentMessages(UILobbyScreen& lobby);
void answerAccountReplies(UILobbyScreen& lobby);

/// Posts the player's tournament wins to the feed of the social network.
void shareTournamentWins(UILobbyScreen& lobby);

/// A message that concerns several subjects reaches them in this order.
inline void answerLobbyMessages(UILobbyScreen& lobby) {
    shareTournamentWins(lobby);
    answerSessionMessages(lobby);
    answerProfileMessages(lobby);
    answerRoomMessages(lobby);
    answerTableMessages(lobby);
    raiseTournamentAlerts(lobby);
    answerTournamentMessages(lobby);
    answerAccountReplies(lobby);
}

/// Lets a function answer a message for as long as the lobby lives.
template <MessageRecord Record>
void answer(UILobbyScreen& lobby, void (*handler)(UILobbyScreen&, const Record&)) {
    lobby.on<Record>(lobby.lifetime(), [&lobby, handler](const Record& record) { handler(lobby, record); });
}

} // namespace vx
