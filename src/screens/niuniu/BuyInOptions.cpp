/*
 * Builds the amounts from lowest to highest once, and answers later questions from that list
 * alone.
 */
#include "screens/niuniu/BuyInOptions.h"

#include <algorithm>

namespace vx {

namespace {

constexpr std::array PRESET_ROUNDS{5, 10, 20};

int roundsCoveredBy(Cents chips, double minJoinAmount) {
    const qint64 perRound = Cents::roundedUp(minJoinAmount).count();
    return perRound > 0 ? int(std::clamp<qint64>(chips.count() / perRound, 0, std::numeric_limits<int>::max())) : 1;
}

} // namespace

BuyInOptions::BuyInOptions(const Terms& terms) {
    const Cents first = Cents::roundedUp(terms.lowest + terms.extra);
    const Cents last = Cents::roundedDown(terms.highest);
    // When rounding leaves no span between the two, the highest amount is the only option, so
    // allowed() still has bounds in order.
    if (first < last) {
        const int firstRounds = roundsCoveredBy(Cents::nearest(terms.chipsOnTable) + first, terms.minJoinAmount);
        options.push_back({first, firstRounds});
        for (const int rounds : PRESET_ROUNDS) {
            // The lowest amount pays one round and minJoinAmount each further one: with both at
            // 10, 5 rounds cost 10 * 4 + 10 = 50.
            const Cents amount = Cents::roundedUp(terms.minJoinAmount * (rounds - 1) + terms.lowest);
            if (rounds > firstRounds && amount > first && amount < last)
                options.push_back({amount, rounds});
        }
    }
    options.push_back({last});
}

Cents BuyInOptions::allowed(double amount) const {
    return std::clamp(Cents::roundedUp(amount), options.front().amount, options.back().amount);
}

int BuyInOptions::indexOf(Cents amount) const {
    const auto option = std::ranges::find(options, amount, &Option::amount);
    return option == options.end() ? -1 : int(option - options.begin());
}

} // namespace vx
