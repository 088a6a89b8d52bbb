/*
 * Checks that signals, callbacks and timers stop with the lifetime they are bound to, also when
 * that ends in the middle of a dispatch. Objects that are let go fall silent at once but are
 * destroyed only after the outermost guarded call.
 */
#include "engine/base/Guard.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using testing::ElementsAre;
using Lifetimes = EngineTest;

TEST_F(Lifetimes, EndingSilencesAndReleasesButCanBeUsedAgain) {
    Signal<int> signal;
    const auto sum = std::make_shared<int>(0);
    signal.connect(lifetime, [sum](int n) { *sum += n; });
    signal(1);
    lifetime.end();
    // One owner is left, so ending the lifetime has destroyed the listener with its captured copy
    // and not merely muted it.
    EXPECT_EQ(sum.use_count(), 1);

    signal(10);
    signal.connect(lifetime, [sum] { *sum += 100; });
    signal(0);
    // 1 came before the end and 100 from the new listener; the 10 in between reached nobody.
    EXPECT_EQ(*sum, 101);
}

TEST_F(Lifetimes, DispatchSurvivesWhatItsListenersDo) {
    auto signal = std::make_unique<Signal<>>();
    Lifetime first;
    Lifetime second;
    std::vector<QString> calls;
    // This listener ends its own lifetime while it runs. Its captured name is used afterwards, so
    // the function must be kept alive until it returns.
    signal->connect(first, [&, name = QString("first")] {
        first.end();
        second.end();
        signal->connect(lifetime, [&] { calls.emplace_back("late"); });
        calls.push_back(name);
    });
    signal->connect(second, [&] { calls.emplace_back("ended"); });
    signal->connect(lifetime, [&] {
        // The signal is destroyed during its own dispatch; the listener after this one must be
        // skipped without touching it.
        signal.reset();
        calls.emplace_back("destroyer");
    });
    signal->connect(lifetime, [&] { calls.emplace_back("after the signal's end"); });
    (*signal)();
    EXPECT_THAT(calls, ElementsAre("first", "destroyer"));
}

TEST_F(Lifetimes, AnObjectLetGoFallsSilentAtOnceAndDiesAfterTheEvent) {
    struct Form : Managed {};
    Signal<> signal;
    auto form = make<Form>();
    signal.connect(form->lifetime(), [] { FAIL(); });
    const int before = Managed::liveCount();
    guarded([&] {
        // The exchanged pointer dies with this statement, so raw points to an object that nobody
        // holds any more.
        Form* raw = std::exchange(form, nullptr).get();
        // The end of an inner guarded call is not the end of the event, so the object must still
        // be counted after it.
        guarded([&] { signal(); });
        EXPECT_EQ(shared(raw), nullptr);
        EXPECT_EQ(Managed::liveCount(), before);
    });
    EXPECT_EQ(Managed::liveCount(), before - 1);
}

TEST_F(Lifetimes, AnEmptyFunctionGivesASilentCallbackWhateverItsArguments) {
    const Callback<> bare(lifetime, std::function<void()>());
    // Dropping the argument needs a wrapper, which must not make the empty function look like a
    // real one.
    const Callback<int> adapted(lifetime, std::function<void()>());
    EXPECT_FALSE(bare);
    EXPECT_FALSE(adapted);
    EXPECT_NO_THROW(bare());
    EXPECT_NO_THROW(adapted(1));

    int calls = 0;
    const Callback<int> ignoring(lifetime, std::function<void()>([&] { ++calls; }));
    ignoring(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Lifetimes, AFailingTimerIsReportedAndTheNextOneRuns) {
    std::vector<QString> seen;
    failureReported().connect(lifetime, [&](const QString& text) { seen.push_back(text); });
    // Both timers are due at the same instant and run in the order they were set, so the failure
    // comes before its neighbour.
    clock.after(lifetime, 1s, [] { throw Error("broken"); });
    clock.after(lifetime, 1s, [&] { seen.emplace_back("next"); });
    clock.advance(1s);
    EXPECT_THAT(seen, ElementsAre("broken", "next"));
}

} // namespace
} // namespace vx
