#pragma once

#include "practice-server/accounts/Accounts.h"
#include "practice-server/core/Pace.h"
#include "practice-server/core/Random.h"
#include "practice-server/tables/HandLog.h"

namespace vx::practice {

/// What all rooms and tables of one server have in common.
struct House {
    House(Clock& clock, std::uint64_t seed, double speed) : pace(clock, speed), random(seed), accounts(clock) {}

    QDateTime now() const { return pace.clock.now(); }

    Pace pace;
    Random random;
    Accounts accounts;
    HandLog log;
};

} // namespace vx::practice
