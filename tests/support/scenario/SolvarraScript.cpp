/*
 * Plays the server's part in a hand by building the JSON content of each message and passing it to
 * `send` of the base class, which adds the table's id. The steps keep no state of their own: they
 * read players and seats from `seating`, so changing it changes what later messages say. Nothing
 * here enforces an order, so a test must call the steps in the order of a hand, normally beginning
 * with `deal`.
 */
#include "support/scenario/SolvarraScript.h"

#include "screens/solvarra/SVGameScreen.h"

namespace vx {

using namespace samples;

SolvarraScript::SolvarraScript(ScriptedClient& client, QString tableId)
    : TableScript(client, std::move(tableId),
                  {{"playerHandSize", 7},
                   {"smallBlind", 5},
                   {"bigBlind", 10},
                   {"minJoinAmount", 100},
                   {"minBuyInAmount", 100},
                   {"maxBuyInAmount", 2000}}) {}

// An open screen of another class makes the cast to a reference throw `std::bad_cast`.
SVGameScreen& SolvarraScript::screen() const {
    return dynamic_cast<SVGameScreen&>(openScreen());
}

void SolvarraScript::postBlinds(int smallBlindId, int bigBlindId) const {
    // The content is keyed by user id, and the values must match the `smallBlind` and `bigBlind`
    // given to the constructor.
    send("blindBet",
         QJsonObject{{QString::number(smallBlindId), QJsonObject{{"blindType", "SMALL_BLIND"}, {"blindValue", 5}}},
                     {QString::number(bigBlindId), QJsonObject{{"blindType", "BIG_BLIND"}, {"blindValue", 10}}}});
}

void SolvarraScript::deal() const {
    startHand();
    send("dealerNotice", QJsonArray{PLAYER_ID});
    postBlinds(1, 2);
    send("initHand", hand(DEALT));
}

void SolvarraScript::askToBet(int userId, double toCall, double lowestRaise) const {
    send("betNotice", QJsonArray{userId, 15, toCall, lowestRaise});
}

void SolvarraScript::bet(int userId, double amount) const {
    // A bet by the player is first confirmed to him by a message without content; others' bets are
    // only broadcast.
    if (userId == PLAYER_ID)
        send("betOut");
    send("betBroadCast", QJsonArray{userId, amount});
}

void SolvarraScript::collectBets(const std::vector<double>& pots) const {
    QJsonArray positions, bets, potList;
    for (const auto& [seat, player] : seating) {
        positions.append(seat);
        bets.append(QJsonObject{{"userId", player["userId"]}, {"position", seat}, {"betAmount", 0}});
    }
    // The id is the list's size before the append, so pots of 30 and 50 get the ids 0 and 1.
    for (const double amount : pots)
        potList.append(QJsonObject{{"potId", potList.size()}, {"potAmount", amount}, {"positionList", positions}});
    send("potInfo", QJsonObject{{"potList", potList}, {"flyInCurrentPotBetList", bets}});
}

void SolvarraScript::draw(int tile, double seconds) const {
    send("drawStep", seconds);
    send("drawNotice", QJsonArray{QJsonObject{{"value", tile}}, seconds});
}

void SolvarraScript::discard(const std::vector<std::pair<int, int>>& tiles) const {
    QJsonArray discards;
    for (const auto& [userId, tile] : tiles)
        discards.append(QJsonObject{{"userId", userId}, {"tile", tile}});
    send("discardOut", discards);
}

void SolvarraScript::declareWinner(int userId) const {
    send("tableWinner", QJsonObject{{"playerId", userId}, {"winTiles", hand(WINNING)}});
}

void SolvarraScript::finish(const std::vector<Result>& results) const {
    QJsonArray items;
    for (const Result& result : results) {
        // Only `winLoseAmount` keeps a loss as a negative number. An amount of -50 gives a
        // `winFromPot` of 0 and an `endChips` of 950, counted from the 1000 chips that
        // `seatedPlayer` gives by default.
        items.append(QJsonObject{{"userId", result.userId},
                                 {"handTiles", hand(result.hand)},
                                 {"muckCard", result.mucks},
                                 {"winFromPot", std::max(result.amount, 0.0)},
                                 {"winLoseAmount", result.amount},
                                 {"endChips", 1000 + result.amount}});
    }
    send("gameFinish", items);
}

// The tiles are those of `DEALT`, whatever was drawn or discarded before.
void SolvarraScript::reconnect(const QJsonObject& changes) const {
    send("tableReconnectMessage", QJsonArray{snapshot(changes), hand(DEALT)});
}

} // namespace vx
