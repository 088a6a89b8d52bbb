#pragma once

#include "practice-server/accounts/Accounts.h"
#include "practice-server/core/Pace.h"
#include "practice-server/core/Random.h"
#include "practice-server/core/WaitingRoom.h"
#include "practice-server/tables/HandLog.h"

namespace vx::practice {

/// What all rooms and tables of one server have in common.
struct House {
    /// How long a connection may take to log in, counted from its opening, and how many may be waiting to.
    static constexpr auto TIME_TO_LOG_IN = 1min;
    static constexpr std::size_t MOST_AWAITING_LOGIN = 64;

    House(Clock& clock, std::uint64_t seed, double speed)
        : pace(clock, speed),
          random(seed),
          accounts(clock),
          logins(clock, MOST_AWAITING_LOGIN, TIME_TO_LOG_IN, "logged in") {}

    QDateTime now() const { return pace.clock.now(); }

    Pace pace;
    Random random;
    Accounts accounts;
    HandLog log;
    /// The sessions that have not logged in.
    WaitingRoom logins;
};

} // namespace vx::practice
