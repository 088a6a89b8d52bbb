#pragma once

#include "support/Scenario.h"
#include "support/SolvarraViews.h"

namespace vx {

/// The base of tests that drive a Solvarra table's views themselves.
class SolvarraViewTest : public Scenario {
protected:
    void SetUp() override {
        options.deployment = {{"lobbyGame", "VTRX"}};
        logIn();
        table = make<SolvarraViews>();
    }

    const QString tableId = SolvarraViews::TABLE_ID;
    std::shared_ptr<SolvarraViews> table;
};

} // namespace vx
