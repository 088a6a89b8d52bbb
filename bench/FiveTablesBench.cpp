#include "client/model/SeatRecords.h"
#include "client/session/Director.h"
#include "client/session/ILobby.h"
#include "screens/table/summary/UISummaryForm.h"
#include "support/ChildProgram.h"
#include "support/Figures.h"
#include "support/MeasuredClient.h"
#include "support/scenario/FiveTables.h"
#include "support/scenario/RoomSamples.h"

#include <QCoreApplication>

#include <malloc.h>

namespace vx {
namespace {

using Script = NiuniuScript;

/// Takes every table through one phase, each a little later than the one before.
void everyTable(MeasuredClient& client, FiveTables& tables, const std::function<void(Script&)>& step, Seconds pause) {
    for (Script& table : tables) {
        client.frame([&] { step(table); });
        client.play(0.25s);
    }
    client.play(pause);
}

void finish(Script& table) {
    std::vector<Script::Result> results;
    for (const auto& [seat, player] : table.seating)
        results.push_back({player.value("userId").toInt(), seat % 2 ? Script::NIUNIU : Script::NIU_3, seat - 2.5});
    table.finish(results);
}

void playHands(MeasuredClient& client, FiveTables& tables) {
    everyTable(client, tables, [](Script& table) { table.startHand(); }, 2s);
    everyTable(client, tables, [](Script& table) { table.nameDealer(11, {11, samples::PLAYER_ID}); }, 2.2s);
    everyTable(client, tables, [](Script& table) { table.askForBets(); }, 2s);
    everyTable(client, tables, [](Script& table) { table.deal(); }, 4s);
    everyTable(client, tables, finish, 12s);
}

/// Ends each table's hand while the table is in front, so that every table has drawn its cards and its results.
void showEveryResult(MeasuredClient& client, FiveTables& tables) {
    for (Script& table : tables) {
        client.frame([&] { UISummaryForm::Obj().ChangeGameScreenByActorId(table.id); });
        client.play(0.5s);
        client.frame([&] { finish(table); });
        client.play(4s);
    }
}

void seatFullTables(FiveTables& tables) {
    for (Script& table : tables) {
        for (int seat = 0; seat < SEATS_PER_TABLE; ++seat)
            table.seating[seat] = samples::seatedPlayer(11 + seat);
    }
    tables.seatPlayer();
}

/// A switch is in time when it asks for one frame, which shows another picture and leaves nothing for a second.
int lateSwitches(MeasuredClient& client, FiveTables& tables) {
    int late = 0;
    for (Script& table : tables) {
        const QImage before = client.window.grab();
        bool asksForFrame = false;
        Lifetime listening;
        client.stage().changed.connect(listening, [&] { asksForFrame = true; });
        client.frame([&] { UISummaryForm::Obj().ChangeGameScreenByActorId(table.id); });
        const bool wasAsked = std::exchange(asksForFrame, false);
        client.advance(0s);
        if (!wasAsked || asksForFrame || client.window.grab() == before)
            ++late;
    }
    return late;
}

void fiveTables(benchmark::State& state) {
    malloc_trim(0); // What earlier figures have freed is not this one's.
    MeasuredClient client(Account::Member);
    FiveTables tables(client);
    seatFullTables(tables);
    client.play(0.5s);
    client.costs.clear();
    for ([[maybe_unused]] auto round : state)
        playHands(client, tables);
    report(state, "Five tables: logic and sync, 99th percentile frame", client.millisecondsAt(0.99), "ms", atMost(2));

    for (Script& table : tables)
        table.playUntilChoosing(11);
    client.costs.clear();
    report(state, "Five tables: switches that miss the next frame", lateSwitches(client, tables), "", atMost(0));
    report(state, "Five tables: logic and sync of the dearest switch", client.millisecondsAt(1), "ms");
    showEveryResult(client, tables);
    report(state, "Five tables: resident", residentMegabytesOf(QCoreApplication::applicationPid()), "MB", atMost(120));
}
BENCHMARK(fiveTables)->Iterations(1);

/// The player only watches the hands, so they raise no notices either.
void tablesBehindTheLobby(benchmark::State& state) {
    MeasuredClient client(Account::Member);
    FiveTables tables(client);
    for (Script& table : tables) {
        table.fillSeats();
        table.watch();
    }
    client.server.send("tableListOut", samples::tableList({samples::listedConfig({})})); // Ends the lobby's spinner.
    Director::instance().SwapScreen(Runtime::get<ILobby>().screen());
    client.play(1s);

    int changedFrames = 0;
    Lifetime listening;
    client.stage().changed.connect(listening, [&] { ++changedFrames; });
    for ([[maybe_unused]] auto round : state)
        playHands(client, tables);
    report(state, "Five tables behind the lobby: frames with anything to draw", changedFrames, "", atMost(0));
}
BENCHMARK(tablesBehindTheLobby)->Iterations(1);

} // namespace
} // namespace vx
