/*
 * Checks which buy-in amounts are offered for given terms, and how an amount typed by the player
 * is corrected. The first test turns the whole option list into one line of text, so that labels,
 * amounts and order are compared together. The second asks one set of terms for its verdict on
 * several inputs, in cents.
 */
#include "screens/niuniu/BuyInOptions.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

QString described(const BuyInOptions::Terms& terms) {
    const BuyInOptions options(terms);
    QStringList texts;
    // An option without a round count is the one for the highest amount, written as "max".
    for (const auto& option : options.list())
        texts << (option.rounds ? QString::number(*option.rounds) : "max") + ':' + numberText(option.amount.amount());
    return texts.join(' ');
}

TEST(BuyInOptions, CountRoundsFromTheLowestAmountToTheHighest) {
    const std::pair<BuyInOptions::Terms, const char*> cases[]{
        {{.lowest = 30, .highest = 300, .minJoinAmount = 30}, "1:30 5:150 max:300"},
        {{.lowest = 10, .highest = 200, .minJoinAmount = 30, .chipsOnTable = 20}, "1:10 5:130 max:200"},
        {{.lowest = 150, .highest = 900, .minJoinAmount = 30, .chipsOnTable = 25}, "5:150 10:420 20:720 max:900"},
        {{.lowest = 30, .highest = 300, .extra = 270, .minJoinAmount = 30}, "max:300"},
        {{.lowest = 10.001, .highest = 20.009}, "1:10.01 max:20"},
        // Binary fractions would make these 0.31 and two rounds.
        {{.lowest = 0.1, .highest = 1, .extra = 0.2, .minJoinAmount = 0.1}, "3:0.3 5:0.5 max:1"},
        // Five rounds would be 130, which is less than the player may bring.
        {{.lowest = 10, .highest = 300, .extra = 135, .minJoinAmount = 30}, "4:145 10:280 max:300"},
        {{.lowest = NOT_A_NUMBER, .highest = -5, .minJoinAmount = 1e300}, "max:-5"},
    };
    for (const auto& [terms, expected] : cases)
        EXPECT_EQ(described(terms), expected);
}

TEST(BuyInOptions, ATypedAmountIsRoundedUpAndPulledIntoTheRange) {
    const BuyInOptions options({.lowest = 30, .highest = 300, .minJoinAmount = 30});
    // Fractions of a cent go up, yet 40.2 must not become 4021 through its binary form. NaN ends
    // at the lower bound.
    const std::pair<double, qint64> cases[]{
        {45.001, 4501}, {40.2, 4020}, {1, 3000}, {1e30, 30000}, {NOT_A_NUMBER, 3000}};
    for (const auto& [typed, cents] : cases)
        EXPECT_EQ(options.allowed(typed).count(), cents) << typed;
}

} // namespace
} // namespace vx
