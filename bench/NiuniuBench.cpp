#include "support/Figures.h"
#include "support/MeasuredClient.h"
#include "support/scenario/NiuniuScript.h"

namespace vx {
namespace {

using Script = NiuniuScript;

void playHand(MeasuredClient& client, Script& table) {
    const auto then = [&](const std::function<void()>& step, Seconds pause) {
        client.frame(step);
        client.play(pause);
    };
    then([&] { table.startHand(); }, 1s);
    for (const auto& [seat, player] : table.seating) {
        const QJsonObject answer{{"userId", player.value("userId")}, {"snatch", seat % 2 == 0}};
        then([&] { table.send("playerSnatchDealer", answer); }, 0.3s);
    }
    then([&] { table.nameDealer(1, {1, 4, samples::PLAYER_ID}); }, 2.2s);
    then([&] { table.askForBets(); }, 1s);
    then([&] { client.tap("x3"); }, 1s);
    then([&] { table.deal(); }, 1s);
    then([&] { client.tap("buttonHint"); }, 1s);
    then([&] { client.tap("buttonGo"); }, 1s);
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
    client.play(0.5s);
    client.costs.clear();

    for ([[maybe_unused]] auto round : state)
        playHand(client, table);

    report(state, "Niuniu, a first six-seat hand: logic and sync, 99th percentile frame", client.millisecondsAt(0.99),
           "ms", atMost(2));
    report(state, "Niuniu, a first six-seat hand: logic and sync, dearest frame", client.millisecondsAt(1), "ms");
}
BENCHMARK(niuniuHand)->Iterations(1);

} // namespace
} // namespace vx
