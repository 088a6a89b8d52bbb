#pragma once

#include "engine/base/ManualClock.h"
#include "engine/base/Runtime.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace vx {

/// The base of unit tests: a fresh runtime on a hand-driven clock, and a lifetime for the test's own subscriptions.
class EngineTest : public testing::Test {
protected:
    Runtime runtime;
    ManualClock& clock = Runtime::install<Clock, ManualClock>();
    Lifetime lifetime;
};

} // namespace vx
