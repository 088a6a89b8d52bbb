/*
 * Plays one scripted Niuniu hand, from the bids for dealer to the results, and lets the client
 * measure it. Messages from the server go through the script, while the player's own moves are
 * taps on the client's buttons, and each step is followed by a pause.
 */
#include "support/MeasuredClient.h"
#include "support/scenario/NiuniuScript.h"

namespace vx {
namespace {

using Script = NiuniuScript;

void playHand(MeasuredClient& client, Script& table) {
    const auto then = [&](const std::function<void()>& step, Seconds pause) { client.then(step, pause); };
    then([&] { table.startHand(); }, 1s);
    for (const auto& [seat, player] : table.seating) {
        // Even seats bid for dealer and odd ones pass: seat 2 answers true, seat 3 false.
        const QJsonObject answer{{"userId", player.value("userId")}, {"snatch", seat % 2 == 0}};
        then([&] { table.send("playerSnatchDealer", answer); }, 0.3s);
    }
    then([&] { table.nameDealer(1, {1, 4, samples::PLAYER_ID}); }, 2.2s);
    then([&] { table.askForBets(); }, 1s);
    then([&] { client.tap("x3"); }, 1s);
    then([&] { table.deal(); }, 1s);
    then([&] { client.tap("buttonHint"); }, 1s);
    then([&] { client.tap("buttonGo"); }, 1s);
    // The amounts cancel out: 230 lost and 230 won.
    const std::vector<Script::Result> results{{1, Script::NIU_3, -200},  {2, Script::NIUNIU, 120},
                                              {3, Script::NO_NIU, -20},  {4, Script::NIU_8, 20},
                                              {11, Script::NO_NIU, -10}, {samples::PLAYER_ID, Script::NIUNIU, 90}};
    then([&] { table.finish(results); }, 13s);
}

void niuniuHand(benchmark::State& state) {
    MeasuredClient client;
    Script table(client);
    table.fillSeats();
    table.seatPlayer();
    client.measureHands(state, "Niuniu", [&] { playHand(client, table); });
}
BENCHMARK(niuniuHand)->Iterations(1);

} // namespace
} // namespace vx
