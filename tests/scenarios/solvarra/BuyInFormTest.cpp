/*
 * Opens the buy-in form, hands it a range and checks the amount it settles on, the wallet it
 * offers and the request it sends. Typing, dragging and the wheel are three ways to the same
 * amount, which stays in whole cents inside the range. With chips already on the table the form
 * makes a rebuy, which has its own range and request.
 */
#include "client/protocol/TableMessages.h"
#include "scenarios/solvarra/SolvarraViewTest.h"
#include "screens/solvarra/SVBuyInForm.h"

namespace vx {

namespace {

using testing::ElementsAre;

class SolvarraBuyInForm : public SolvarraViewTest {
protected:
    /// Chips on the table make it a rebuy.
    void open(double least, double most, double extra = 0, std::optional<double> chips = {}) {
        // A test may open several forms in turn; the earlier one is closed so that lookups by name
        // find the new one.
        if (form)
            form->Close();
        form = make<SVBuyInForm>();
        form->initialise(*table, table->gameData, chips.has_value(), chips.value_or(0));
        // Taking the request here leaves the tests with just what the player's own choice sends.
        EXPECT_THAT(server.takeRequests(), ElementsAre(request("requestBuyinRange", tableId)));
        BuyinRangeData range;
        range.minBuyInAmount = least;
        range.maxBuyInAmount = most;
        range.extraBuyInAmount = extra;
        form->RefreshBuyinRange(range);
    }
    void enter(const QString& amount) {
        type("briAmt", amount);
        // A typed amount is brought into range when the field loses the focus.
        stage().setFocus(nullptr);
    }

    std::shared_ptr<SVBuyInForm> form;
};

TEST_F(SolvarraBuyInForm, TheSpinnerTurnsUnderTheTitleHalfwayDownToTheButtons) {
    // The form is left without a range here, as it is while the answer is still awaited, and so
    // the spinner is still turning.
    form = make<SVBuyInForm>();
    form->initialise(*table, table->gameData, false, 0);
    const QPointF spinner = middleOf("TMobileBuyinForm/spinner");
    const QRectF title = find("bringMoneyLabel").boundsIn(stage());
    const QRectF cancel = find("cancelButton").boundsIn(stage());
    EXPECT_NEAR(spinner.x(), title.center().x(), 0.01);
    EXPECT_NEAR(spinner.y(), (title.bottom() + cancel.top()) / 2, 0.01);
}

TEST_F(SolvarraBuyInForm, TheRangeAllowsForExtraAndChips) {
    // A first buy-in adds the extra: 100 + 20 = 120. With 30 chips on the table the least is 100 -
    // 30 = 70, and with 150 it stops at zero.
    open(100, 500, 20);
    EXPECT_THAT(textsIn("slider"), ElementsAre("120.00", "120.00", "500.00"));
    open(100, 500, 20, 30);
    EXPECT_EQ(textOf("briAmt"), "70.00");
    open(100, 500, 0, 150);
    EXPECT_EQ(textOf("briAmt"), "0.00");
    // In doubles 0.1 + 0.2 is slightly more than 0.3, and plain rounding up to cents would make it
    // 0.31.
    open(0.1, 5, 0.2);
    EXPECT_EQ(textOf("briAmt"), "0.30");
    // The least, 120, lies above the most, so the most wins, cut down to whole cents. No range is
    // left to slide over.
    open(100, 110.009, 20);
    EXPECT_EQ(textOf("briAmt"), "110.00");
    EXPECT_FALSE(isShown("slider"));
}

TEST_F(SolvarraBuyInForm, ATypedAmountBecomesWholeCentsWithinTheRange) {
    open(1, 5000);
    // Fractions of a cent round up, a second point ends the number, and text without digits gives
    // the least amount.
    for (const auto& [typed, shown] : {std::pair{"12.341", "12.35"},
                                       {"1.1", "1.10"},
                                       {"1.2.3", "1.20"},
                                       {"", "1.00"},
                                       {".", "1.00"},
                                       {"99999", "5000.00"}}) {
        enter(typed);
        EXPECT_EQ(textOf("briAmt"), shown);
        EXPECT_EQ(textOf("currentBuyinLabel"), shown);
    }
}

TEST_F(SolvarraBuyInForm, TheSliderChoosesTheAmountAndWithItTheWallet) {
    UserData& player = UserData::player();
    // At a rate of 2 the bonus wallet covers 200 / 2 = 100 chips and the cash 1000 / 2 = 500. So
    // 100 is paid from the bonus, 500 from cash, and 900 from neither.
    player.bonusWallet = 200;
    player.cash = 1000;
    player.currencyRate = 2;
    open(100, 900);
    EXPECT_TRUE(isShown("joinInBonusChipButton"));
    EXPECT_FALSE(isShown("joinInCashButton"));

    const double travel = find("sliderBg").width();
    drag("dragButton", {travel + 20, 0});
    EXPECT_EQ(textOf("briAmt"), "900.00");
    EXPECT_FALSE(isShown("joinInBonusChipButton") || isShown("joinInCashButton"));

    drag("dragButton", {-travel / 2, 0});
    tap("joinInCashButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("joinRegularTable", tableId, "500", -1, "REAL_CASH")));
    EXPECT_TRUE(form->isClosed());
}

TEST_F(SolvarraBuyInForm, ADragLandsOnWholeCentsRoundedUpAndReachesBothEnds) {
    // The share is the part of the track dragged from the least amount: 1 + 499 * 0.217 = 109.283,
    // which rounds up to 109.29. Shares above 1 or below 0 stop at the ends.
    for (const auto& [least, most, share, shown] : {std::tuple{100.0, 2000.0, 0.31, "689.00"},
                                                    {1.0, 500.0, 0.217, "109.29"},
                                                    {0.1, 5.0, 0.5, "2.55"},
                                                    {137.5, 2000.0, 0.002, "141.23"},
                                                    {137.5, 2000.0, 1.2, "2000.00"},
                                                    {137.5, 2000.0, -1.0, "137.50"}}) {
        open(least, most);
        drag("dragButton", {find("sliderBg").width() * share, 0});
        EXPECT_EQ(textOf("briAmt"), shown) << least << " " << share;
    }
}

TEST_F(SolvarraBuyInForm, ThePixelBeforeAnEndGivesTheEnd) {
    open(10, 200);
    const double travel = find("sliderBg").width();
    drag("dragButton", {travel - 0.6, 0});
    EXPECT_EQ(textOf("briAmt"), "200.00");
    drag("dragButton", {0.6 - travel, 0});
    EXPECT_EQ(textOf("briAmt"), "10.00");
}

TEST_F(SolvarraBuyInForm, TheWheelMovesTheAmountByATwentiethOfTheRangeUpToTheEnds) {
    open(10, 200);
    // A notch is three lines and moves the amount by 190 / 20 = 9.50. The two turns of one and two
    // lines below add up to one notch.
    const QPointF notchAway{0, 3};
    turnWheel("slider", notchAway);
    EXPECT_EQ(textOf("briAmt"), "19.50");
    turnWheel("dragButton", {0, 1});
    turnWheel("dragButton", {0, 2});
    EXPECT_EQ(textOf("briAmt"), "29.00");
    for (int notch = 0; notch < 3; ++notch)
        turnWheel("slider", -notchAway);
    EXPECT_EQ(textOf("briAmt"), "10.00");

    // A touchpad goes as far as the fingers do.
    const double travel = find("sliderBg").width();
    turnWheel("slider", {}, {0, travel / 2});
    EXPECT_EQ(textOf("briAmt"), "105.00");
    // Ten notches would do from 105.00, since 95 / 9.5 = 10; the other two must not pass the end.
    for (int notch = 0; notch < 12; ++notch)
        turnWheel("slider", notchAway);
    EXPECT_EQ(textOf("briAmt"), "200.00");
}

TEST_F(SolvarraBuyInForm, ARebuyLeavesTheSeatsWalletAsItWas) {
    // A rebuy names no wallet in its request, and the seat's join type has to stay the same
    // whichever it was.
    for (const Wallet wallet : {Wallet::Cash, Wallet::Bonus, Wallet::PlayMoney}) {
        table->gameData.joinInType = wallet;
        open(100, 500, 0, 30);
        tapText(text("buyinmore").toUpper());
        EXPECT_THAT(server.takeRequests(), ElementsAre(request("regularTableRebuyin", tableId, "70")));
        EXPECT_EQ(table->gameData.joinInType, wallet);
    }
}

} // namespace

} // namespace vx
