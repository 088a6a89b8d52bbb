/*
 * Plays a practice table up to the blinds, cuts the connection and compares what the table shows
 * before and after.
 */
#include "support/scenario/PracticeTable.h"

namespace vx {
namespace {

class SolvarraReconnection : public PracticeTable {
protected:
    SolvarraReconnection() : PracticeTable("VTRX") {}

    static QStringList table() {
        return places({"seat#/balanceLabel", "seat#/nameOrActionLabel", "chipStack#", "dealerFlag#"});
    }
};

TEST_F(SolvarraReconnection, ACutAfterTheBlindsLeavesTheStacksTheBetsTheirNamesAndTheDealerAsTheyWere) {
    playUntil("blindBet");
    // A fatal failure inside a helper ends just that helper, so the test has to stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    const QStringList before = table();
    ASSERT_TRUE(before.join(' ').contains(text("bigblind").toUpper())) << before.join('\n').toStdString();

    cutAndComeBack();
    EXPECT_EQ(table(), before);
}

} // namespace
} // namespace vx
