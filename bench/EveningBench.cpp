/*
 * Plays a long evening of hands in two languages and checks that nothing piles up: resident
 * memory, managed objects, pending timers and live textures. The same four counts are taken after
 * a warm-up and again after the hands, and the differences are reported.
 */
#include "engine/render/TextureCache.h"
#include "support/ChildProgram.h"
#include "support/Figures.h"
#include "support/MeasuredClient.h"
#include "support/scenario/Evening.h"

#include <QCoreApplication>

#include <malloc.h>

namespace vx {
namespace {

constexpr int HANDS = 2'000;
constexpr int HANDS_PER_TABLE_AND_STAY = 20;

double residentMegabytes() {
    // Hands freed heap memory back to the system, so that it does not count as growth.
    malloc_trim(0);
    return residentMegabytesOf(QCoreApplication::applicationPid());
}

void longEvening(benchmark::State& state, const QString& gameCode, const QString& title) {
    MeasuredClient client(Account::Member, {{"lobbyGame", gameCode}});
    Evening evening(client, gameCode, [&] { client.window.grab(); });
    const auto stayInTwoLanguages = [&](int handsPerTable) {
        evening.stay("buttonZh", handsPerTable);
        evening.stay("buttonEn", handsPerTable);
    };
    evening.logOut();
    // Warms up in both languages first, so that what is made once and then kept belongs to the
    // starting counts.
    stayInTwoLanguages(Evening::TABLES);
    const int objects = Managed::liveCount();
    const auto timers = double(client.clock.pendingCount());
    const int textures = TextureCache::liveCount();
    const double resident = residentMegabytes();

    for ([[maybe_unused]] auto round : state) {
        // One pass is two stays of 20 hands at each table, or 40 * TABLES hands. The last pass is
        // played in full even if it goes beyond HANDS.
        for (int hands = 0; hands < HANDS; hands += 2 * HANDS_PER_TABLE_AND_STAY * Evening::TABLES)
            stayInTwoLanguages(HANDS_PER_TABLE_AND_STAY);
    }
    report(state, title + ": growth of resident memory", residentMegabytes() - resident, "MB", atMost(5));
    report(state, title + ": objects left behind", Managed::liveCount() - objects, "", atMost(0));
    report(state, title + ": timers left behind", double(client.clock.pendingCount()) - timers, "", atMost(0));
    report(state, title + ": textures left behind", TextureCache::liveCount() - textures, "", atMost(0));
}
BENCHMARK_CAPTURE(longEvening, niuniu, "NIUNIU", "2,000 hands of Niuniu")->Iterations(1);
BENCHMARK_CAPTURE(longEvening, solvarra, "VTRX", "2,000 hands of Solvarra")->Iterations(1);

} // namespace
} // namespace vx
