/*
 * Checks timers and frames on a clock that the test moves by hand, and once on the system's clock
 * in an event loop. Callbacks hang on the fixture's lifetime, which is ended in one test to show
 * that nothing stays pending.
 */
#include "engine/base/Numbers.h"
#include "engine/base/SystemClock.h"
#include "support/EngineTest.h"

#include <QEventLoop>

namespace vx {
namespace {

using testing::ElementsAre;
using Clocks = EngineTest;

// The repeating timer gives 1000 and 2000, the single one 1500, and the cancelled one nothing. The
// stall ends at 7500 with one late beat instead of five, and the next beat falls on the old grid
// at 8000.
TEST_F(Clocks, TimersFireAtTheirOwnInstantsAndSkipBeatsMissedInAStall) {
    std::vector<qint64> times;
    const auto note = [&] { times.push_back(clock.elapsed().count()); };
    clock.every(lifetime, 1s, note);
    clock.after(lifetime, 1500ms, note);
    clock.after(lifetime, 1600ms, note).cancel();
    clock.advance(2s);
    clock.stall(5500ms);
    clock.advance(500ms);
    EXPECT_THAT(times, ElementsAre(1000, 1500, 2000, 7500, 8000));
}

TEST_F(Clocks, AnyNumberServesAsADelay) {
    int fired = 0;
    for (const double delay : {NOT_A_NUMBER, -1e300, 1e300})
        clock.after(lifetime, Seconds(delay), [&] { ++fired; });
    // Even a delay that is not a number or is negative must not fire inside the call that sets it.
    // Two of the three have fired a day later, while the huge delay is still waiting.
    EXPECT_EQ(fired, 0);
    clock.advance(24h);
    EXPECT_EQ(fired, 2);
}

TEST_F(Clocks, FramesRunAtSixtyHertzAndDoNotCountIdleTime) {
    clock.advance(10min);
    int frames = 0;
    int singles = 0;
    double total = 0;
    clock.everyFrame(lifetime, [&](double seconds) { ++frames, total += seconds; });
    clock.nextFrame(lifetime, [&] { ++singles; });
    // Sixty frames fit into 1010 ms, as the 61st is due at about 1017 ms. Their seconds add up to
    // one, without the ten idle minutes before.
    clock.advance(1010ms);
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(singles, 1);
    EXPECT_NEAR(total, 1, 0.001);

    lifetime.end();
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(Clocks, TheSystemClockWakesForAnEarlierTimer) {
    SystemClock system;
    QEventLoop loop;
    system.after(lifetime, 1min, [&] { loop.exit(1); });
    // Set second but due first; exit code 1 would mean that the clock slept on for the minute.
    system.after(lifetime, 5ms, [&] { system.nextFrame(lifetime, [&] { loop.exit(0); }); });
    EXPECT_EQ(loop.exec(), 0);
}

} // namespace
} // namespace vx
