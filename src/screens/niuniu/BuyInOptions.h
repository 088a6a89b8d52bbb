#pragma once

#include "engine/base/Numbers.h"

#include <vector>

namespace vx {

/// The amounts that the buy-in form suggests, counted in rounds of what it takes to play one hand.
class BuyInOptions {
public:
    struct Terms {
        double lowest = 0;
        double highest = 0;
        /// What a first join must bring on top of the lowest amount.
        double extra = 0;
        double minJoinAmount = 0;
        double chipsOnTable = 0;
    };

    struct Option {
        Cents amount;
        /// None for the highest amount.
        std::optional<int> rounds{};

        bool operator==(const Option&) const = default;
    };

    explicit BuyInOptions(const Terms& terms);

    /// The lowest first. There is always at least one.
    const std::vector<Option>& list() const { return options; }
    /// Rounds up to cents and pulls into the range. What is no number gives the first option.
    Cents allowed(double amount) const;
    /// -1 when no option has this amount.
    int indexOf(Cents amount) const;

private:
    std::vector<Option> options;
};

} // namespace vx
