/*
 * Plays one scripted Solvarra hand and lets the client measure it. After the opening, three rounds
 * repeat the same course: bets, collection, a drawn tile, a tap on the player's tiles and the
 * discards. The script sends what the server would, and each step is followed by a pause.
 */
#include "support/MeasuredClient.h"
#include "support/scenario/SolvarraScript.h"

namespace vx {
namespace {

using Script = SolvarraScript;
using samples::PLAYER_ID;

/// Two players fold and one wins early, so most of the hand is played with grey seats and a glow on the table.
void playHand(MeasuredClient& client, const Script& table) {
    const auto then = [&](const std::function<void()>& step, Seconds pause) { client.then(step, pause); };
    then([&] { table.startHand(); }, 0.3s);
    then([&] { table.send("dealerNotice", QJsonArray{3, 2, 8}); }, 2.7s);
    then([&] { table.postBlinds(1, 2); }, 0.3s);
    then([&] { table.send("initHand", samples::hand(Script::DEALT)); }, 0.5s);
    for (const int userId : {4, 11})
        then([&] { table.send("foldOut", userId); }, 0.5s);
    then([&] { table.declareWinner(3); }, 0.5s);

    for (int round = 1; round <= 3; ++round) {
        // Users 4 and 11 have folded and 3 has won, so only these three still bet.
        for (const int userId : {1, 2, PLAYER_ID}) {
            then([&] { table.askToBet(userId, 40, 80); }, 1s);
            then([&] { table.bet(userId, 40); }, 0.2s);
        }
        // Three bets of 40 add 120 a round, so the second amount is 240 in round 2.
        then([&] { table.collectBets({60, 120.0 * round}); }, 1.5s);
        then([&] { table.draw(30 + round); }, 1s);
        then([&] { client.tapAt(client.middleOf("playerTileHolder") - QPointF(30, 0)); }, 1s);
        // The player discards the tile just drawn, 32 in round 2.
        then([&] { table.discard({{1, 41}, {2, 19}, {PLAYER_ID, 30 + round}}); }, 1s);
    }
    // The amounts cancel out: 255 lost and 255 won.
    const std::vector<Script::Result> results{{1, Script::DEALT, -125},
                                              {2, Script::DEALT, -130},
                                              {3, Script::WINNING, 60},
                                              {PLAYER_ID, Script::WINNING, 195}};
    then([&] { table.finish(results); }, 8.5s);
}

void solvarraHand(benchmark::State& state) {
    MeasuredClient client(Account::Guest, Script::EDITION);
    Script table(client);
    table.fillSeats();
    table.seatPlayer();
    client.measureHands(state, "Solvarra", [&] { playHand(client, table); });
}
BENCHMARK(solvarraHand)->Iterations(1);

} // namespace
} // namespace vx
