/*
 * Plays the same stay in two languages twice and compares the live objects, the pending timers and
 * the heap after the two rounds, so that whatever a round leaves behind shows as growth. The first
 * round sets the baseline, since things that are created once and then kept would otherwise look
 * like leaks.
 */
#include "engine/display/Painter.h"
#include "support/Scenario.h"
#include "support/scenario/Evening.h"

/// The address sanitizer's count, which is absent from other builds.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT

namespace vx {
namespace {

using namespace testing;

double heapKilobytes() {
    // Without the sanitizer the weak symbol is null and both measurements are 0, so the heap
    // comparison passes without testing anything.
    return __sanitizer_get_current_allocated_bytes ? double(__sanitizer_get_current_allocated_bytes()) / 1024 : 0;
}

class LongEvening : public Scenario, public WithParamInterface<const char*> {};

TEST_P(LongEvening, LeavesNoViewsTimersOrPixelsBehind) {
    options.deployment = {{"lobbyGame", GetParam()}};
    start();
    Evening evening(*this, GetParam(), [] { snapshot(stage(), 0.25); });
    const auto stayInTwoLanguages = [&] {
        evening.stay("buttonZh", 2);
        evening.stay("buttonEn", 1);
    };

    stayInTwoLanguages();
    const int objects = Managed::liveCount();
    const auto timers = clock.pendingCount();
    const double heap = heapKilobytes();

    stayInTwoLanguages();
    EXPECT_EQ(Managed::liveCount(), objects);
    EXPECT_EQ(clock.pendingCount(), timers);
    // The heap may grow by less than 256 KiB, whereas objects and timers must match exactly.
    EXPECT_LT(heapKilobytes() - heap, 256);
}

INSTANTIATE_TEST_SUITE_P(Editions, LongEvening, Values("NIUNIU", "VTRX"));

} // namespace
} // namespace vx
