#include "engine/render/Window.h"
#include "support/Figures.h"
#include "support/scenario/NiuniuScript.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace vx {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Script = NiuniuScript;

/// The whole client in a window, with a note of what each frame costs in logic and scene-graph sync.
class MeasuredClient : public ScriptedClient {
public:
    MeasuredClient() {
        QQuickWindow* quick = &window.quickWindow();
        QObject::connect(quick, &QQuickWindow::beforeSynchronizing, &listener,
                         [this] { syncStart = Stopwatch::now(); });
        QObject::connect(quick, &QQuickWindow::afterSynchronizing, &listener,
                         [this] { sync += Stopwatch::now() - syncStart; });
        logIn(Account::Guest);
        window.show();
    }

    /// Counts all that the step does as one frame, though it may deliver several messages.
    void frame(const std::function<void()>& step) {
        const auto start = Stopwatch::now();
        step();
        const Seconds logic = Stopwatch::now() - start;
        sync = {};
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::processEvents();
        QCoreApplication::sendEvent(&window.quickWindow(), &update);
        costs.push_back(logic + sync);
    }

    void play(Seconds span) {
        for (int left = int(span / Clock::FRAME); left > 0; --left)
            frame([this] { clock.advanceFrames(); });
    }

    std::vector<Seconds> costs;

private:
    Window window{{1024, 768}};
    QObject listener;
    Stopwatch::time_point syncStart;
    Seconds sync{};
};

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

    std::ranges::sort(client.costs);
    const auto costAt = [&](double share) {
        return client.costs.at(std::size_t(share * double(client.costs.size() - 1))).count() * 1000;
    };
    report(state, "Niuniu, a first six-seat hand: logic and sync, 99th percentile frame", costAt(0.99), "ms",
           atMost(2));
    report(state, "Niuniu, a first six-seat hand: logic and sync, dearest frame", costAt(1), "ms");
}
BENCHMARK(niuniuHand)->Iterations(1);

} // namespace
} // namespace vx
