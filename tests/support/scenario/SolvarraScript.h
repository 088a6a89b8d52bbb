#pragma once

#include "support/scenario/TableScript.h"

namespace vx {

class SVGameScreen;

/// The server's side of one Solvarra table, step by step. The client must be of the Solvarra edition.
class SolvarraScript : public TableScript {
public:
    struct Result {
        int userId;
        Hand hand;
        double amount;
        bool mucks = false;
    };

    static inline const QJsonObject EDITION{{"lobbyGame", "VTRX"}};
    static inline const Hand DEALT{{25, 11, 51, 12, 45, 33, 45}};
    static inline const Hand WINNING{{11, 12, 13}, {25, 26, 27}, {45, 45}};

    /// Hands of seven tiles, blinds of 5 and 10, and a buy-in from 100 to 2,000.
    explicit SolvarraScript(ScriptedClient& client, QString tableId = "VTRX_normalTable_160_1");

    /// The table's screen, shown or not. Throws when it is not open.
    SVGameScreen& screen() const;

    void startHand(int handId = 20481957) const { dealIn(handId); }
    void postBlinds(int smallBlindId, int bigBlindId) const;
    /// Starts a hand in which users 1 and 2 post the blinds, and deals the player's tiles.
    void deal() const;
    void askToBet(int userId, double toCall, double lowestRaise) const;
    void bet(int userId, double amount) const;
    /// Everybody's bets fly into pots of these amounts, in all of which everybody has a stake.
    void collectBets(const std::vector<double>& pots) const;
    void draw(int tile, double seconds = 15) const;
    /// Pairs of a user id and a tile, in the order of the message.
    void discard(const std::vector<std::pair<int, int>>& tiles) const;
    void declareWinner(int userId) const;
    void finish(const std::vector<Result>& results) const;
    void reconnect(const QJsonObject& changes = {}) const;
};

} // namespace vx
