#include "support/Figures.h"
#include "support/MeasuredClient.h"
#include "support/scenario/RoomSamples.h"

#include <numeric>

namespace vx {
namespace {

using namespace samples;

constexpr int ROUNDS = 200;
constexpr int UPDATED_ITEMS = 20;

/// In milliseconds of logic and scene-graph sync.
struct Costs {
    double scrolling = 0;
    double miniUpdate = 0;
    double tableCreate = 0;
};

/// The first twenty tables head the list however long it is. The others come in no order.
Stakes stakesOf(int index) {
    return {.creatorId = index, .stake = index < UPDATED_ITEMS ? index + 1. : 100. + index * 7919 % 1000};
}

/// Drags down and up again over ten rows. The mean counts, since only some frames bring a new row into view.
double scroll(MeasuredClient& client) {
    QPointF finger = client.press("tableRow[2]");
    client.costs.clear();
    for (int step = 0; step < 2 * ROUNDS; ++step) {
        finger.ry() += step < ROUNDS ? -6 : 6;
        client.frame([&] { client.moveTo(finger); });
    }
    client.release();
    return std::reduce(client.costs.begin(), client.costs.end()).count() * 1000 / double(client.costs.size());
}

/// The median cost from a message's arrival to the frame that shows it.
double deliver(MeasuredClient& client, const QString& code, const std::function<QJsonObject(int round)>& content) {
    client.costs.clear();
    for (int round = 0; round < ROUNDS; ++round) {
        client.server.post(ScriptedServer::envelope(code, content(round)));
        client.frame([&] { client.clock.advanceFrames(2); });
    }
    return client.millisecondsAt(0.5);
}

Costs measureRoomOf(int tableCount) {
    MeasuredClient client(Account::Member);
    QJsonArray tables;
    for (int index = 0; index < tableCount; ++index)
        tables << listedTable(stakesOf(index));
    client.tap("realTableFilterBtn");
    client.server.send("tableListOut", tableList(tables));
    client.play(0.5s);

    Costs costs;
    costs.scrolling = scroll(client);
    costs.miniUpdate = deliver(client, "miniTableUpdate", [](int round) {
        QJsonArray items;
        for (int index = 0; index < UPDATED_ITEMS; ++index)
            items << QJsonObject{{"a", stakesOf(index).tableId()}, {"n", (round + index) % 7}};
        return miniUpdate(roomId("normal"), items);
    });
    // Each new table goes to the top, so every row in view changes.
    costs.tableCreate = deliver(client, "tableCreate", [](int round) {
        return listedTable({.creatorId = 9000 + round, .stake = (ROUNDS - round) / 1000.});
    });
    return costs;
}

void longTableList(benchmark::State& state) {
    Costs few;
    Costs many;
    for ([[maybe_unused]] auto round : state) {
        few = measureRoomOf(20);
        many = measureRoomOf(2000);
    }
    report(state, "List of 2,000 tables: a frame of scrolling", many.scrolling, "ms");
    report(state, "List of 2,000 tables: scrolling against 20 tables", many.scrolling / few.scrolling, "x", atMost(2));
    report(state, "List of 2,000 tables: an update of 20 items", many.miniUpdate, "ms");
    report(state, "List of 2,000 tables: the update against 20 tables", many.miniUpdate / few.miniUpdate, "x",
           atMost(2));
    report(state, "List of 2,000 tables: a table created at the top", many.tableCreate, "ms", atMost(4));
}
BENCHMARK(longTableList)->Iterations(1);

} // namespace
} // namespace vx
