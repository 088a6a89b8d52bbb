/*
 * Cuts the connection once the bets lie on the table and compares balances, chip stacks and dealer
 * hat before and after.
 */
#include "support/scenario/PracticeTable.h"

namespace vx {
namespace {

class NiuniuReconnection : public PracticeTable {
protected:
    NiuniuReconnection() : PracticeTable("NIUNIU") {}

    static QStringList table() { return places({"seat#/balanceLabel", "chipStack#", "seat#/dealerHat"}); }
};

TEST_F(NiuniuReconnection, ACutWhileThePlayersBetLeavesTheStacksTheBetsAndTheDealerAsTheyWere) {
    playUntil("playerMultiBet");
    ASSERT_FALSE(HasFatalFailure());
    const QStringList before = table();
    // A money sign must be there, or two empty tables would pass as equal.
    ASSERT_TRUE(before.join(' ').contains("¥")) << before.join('\n').toStdString();

    cutAndComeBack();
    EXPECT_EQ(table(), before);
}

} // namespace
} // namespace vx
