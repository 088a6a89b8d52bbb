/*
 * Checks the chips of a table: how a bet breaks into chips, how bets fly from the players' stacks
 * into the pots, and how the pots pay out. Each test fills stacks or refreshes pots itself, then
 * advances the clock into or past a flight, since the stacks empty with the animation and not at
 * the call.
 */
#include "scenarios/solvarra/SolvarraViewTest.h"

namespace vx {

namespace {

using testing::ElementsAre;

class SolvarraPots : public SolvarraViewTest {
protected:
    // The pots are refreshed before the flight starts, and a place beyond the table gives a user
    // id without a stack.
    void flyIn(std::initializer_list<int> places) {
        PotInfoData info = SolvarraViews::potInfo({{60, {0, 1, 2}}});
        info.flyInCurrentPotBetList.emplace();
        for (const int place : places)
            info.flyInCurrentPotBetList->emplace_back().userId = SolvarraViews::FIRST_USER + place;
        table->pots->RefreshPotValueAndShowPot(info);
        table->pots->playChipsToPot(info);
    }
    std::vector<double> bets() const {
        return {table->stacks[0]->amount(), table->stacks[1]->amount(), table->stacks[2]->amount()};
    }
};

TEST_F(SolvarraPots, EveryDenominationHasItsChip) {
    // This amount breaks into 14 chips, and each must have a picture for its value.
    table->stacks[0]->append(66641.66);
    EXPECT_EQ(textOf("chipStack0"), "66,641.66");
    ASSERT_EQ(viewsOf<SVChip>().size(), 14);
    for (const SVChip* chip : viewsOf<SVChip>())
        EXPECT_TRUE(chip->texture()) << chip->value.amount();
}

TEST_F(SolvarraPots, ThePotsAreCentredAndAnIdOutOfRangeEndsTheList) {
    PotInfoData info = SolvarraViews::potInfo({{0.1, {0, 3}}, {0.2, {3}}});
    table->pots->RefreshPotValueAndShowPot(info);
    // The exact comparison holds only if the total is kept free of the error in 0.1 + 0.2.
    EXPECT_EQ(table->pots->TotalPotAmount(), 0.3);
    EXPECT_TRUE(isShown("potpool0/pot_inactive") && isShown("potpool1/pot_active"));
    EXPECT_NEAR(middleOf("potpool0").x() + middleOf("potpool1").x(), 1024, 0.01);
    const double placed = table->pots->x();

    // The pot with the bad id ends the reading: its 99 and the 0.2 behind it are not counted, and
    // the 7 before it stays.
    for (const int badId : {5, -1}) {
        info = SolvarraViews::potInfo({{7, {0, 3}}, {99, {}}, {0.2, {3}}});
        info.potList[1].potId = badId;
        table->pots->RefreshPotValueAndShowPot(info);
        EXPECT_EQ(table->pots->TotalPotAmount(), 7) << badId;
        EXPECT_TRUE(isShown("potpool0/pot_inactive")) << "The running pot is never lit.";
        EXPECT_FALSE(isShown("potpool1"));
        EXPECT_EQ(table->pots->x(), placed);
        EXPECT_EQ(table->gameData.runningPot, 2);
    }
    table->pots->returnMoneyToPlayerOnGameFinish({{0, 7}});
    advance(1s);

    table->pots->resetTotalBetAmt();
    EXPECT_EQ(table->pots->TotalPotAmount(), 0);
}

TEST_F(SolvarraPots, BetsFlyInOneAfterAnotherTheLastFirst) {
    table->stacks[0]->append(10);
    table->stacks[2]->append(30);
    // Stack 1 is empty and 17 has no stack; neither may stop the others. Stack 2 leaves first, so
    // after 600 ms only the 10 of stack 0 remains.
    flyIn({0, 1, 2, 17});
    advance(600ms);
    EXPECT_THAT(bets(), ElementsAre(10, 0, 0));
    advance(500ms);
    EXPECT_THAT(bets(), ElementsAre(0, 0, 0));
    EXPECT_EQ(table->stacks[0]->position(), table->stacks[0]->home());
}

TEST_F(SolvarraPots, ABetDuringItsStacksFlightIsNotSweptAway) {
    table->stacks[0]->append(10);
    table->stacks[1]->append(20);
    flyIn({0, 1});
    advance(200ms);
    // Stack 1, named last, is already flying. The 5 belongs to a new bet and must survive the
    // landing.
    table->stacks[1]->append(5);
    advance(2s);
    EXPECT_THAT(bets(), ElementsAre(0, 5, 0));
}

TEST_F(SolvarraPots, WinningsOutliveTheirPotsButNotTheTable) {
    table->pots->RefreshPotValueAndShowPot(SolvarraViews::potInfo({{60, {0, 1, 2}}, {20, {1, 2}}}));
    // The win is shared out by the size of the pots: 76 * 60 / 80 = 57 from the first and 76 * 20
    // / 80 = 19 from the second.
    table->pots->returnMoneyToPlayerOnGameFinish({{2, 76}});
    table->pots->resetTotalBetAmt();
    advance(750ms);
    EXPECT_EQ(textOf("potPools"), "57.00");
    EXPECT_LT(QLineF(find("chip_stack").localToGlobal({}), table->stacks[2]->home()).length(), 2);
    advance(200ms);
    EXPECT_EQ(textOf("potPools"), "19.00");

    table->pots->Close();
    EXPECT_EQ(textOf("potPools"), "");
}

} // namespace

} // namespace vx
