/*
 * Opens the buy-in form at a seat of a scripted table and checks which amounts and wallets it
 * offers and what it finally sends. The form first asks for the table's range and offers nothing
 * until the answer comes, so the tests open it, send the range and only then choose or type an
 * amount. A typed amount is settled when the field is left or Enter is pressed: it is fitted to
 * the range and rounded to cents, and the wallets are compared with it. An amount that the fitting
 * changed is shown before a further tap or Enter sends it.
 */
#include "client/widgets/RadioButton.h"
#include "support/Scenario.h"
#include "support/scenario/NiuniuScript.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NiuniuBuyInForm : public Scenario {
protected:
    // The balances must be in place before the form opens. Taking the range request away leaves
    // the list empty, so later checks see only what the form sends.
    void openAtSeatOne(const QJsonObject& balances) {
        logIn();
        updatePlayer(balances);
        table.watch();
        tap("sit1");
        EXPECT_THAT(server.takeRequests(), ElementsAre(request("requestBuyinRange", table.id)));
    }

    void tellRange() { server.send("buyinRange", samples::buyinRange(table.id, 150, 3000)); }

    NiuniuScript table{*this};
};

TEST_F(NiuniuBuyInForm, OffersNothingUntilTheRangeIsKnownAndClosesWithoutARequest) {
    openAtSeatOne({});
    EXPECT_FALSE(isShown("joinInCashButton") || isShown("joinInBonusChipButton") || canTap("briAmt"));

    tap("TMobileBuyinForm/closeButton");
    // An answer that arrives after closing must not bring the form back.
    tellRange();
    EXPECT_FALSE(isShown("TMobileBuyinForm"));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(NiuniuBuyInForm, TheSpinnerTurnsUnderTheTitleHalfwayDownToTheJoinButton) {
    openAtSeatOne({{"bonusWallet", 0}, {"cash", 5000}});
    const QPointF spinner = middleOf("TMobileBuyinForm/spinner");
    const QRectF title = find("bringMoneyLabel").boundsIn(stage());
    // The spinner has to be measured before this line and the button after it, because the range
    // hides the one and shows the other.
    tellRange();
    const QRectF button = find("joinInCashButton").boundsIn(stage());
    EXPECT_FALSE(isShown("TMobileBuyinForm/spinner"));
    EXPECT_NEAR(spinner.x(), title.center().x(), 0.01);
    EXPECT_NEAR(spinner.y(), (title.bottom() + button.top()) / 2, 0.01);
}

TEST_F(NiuniuBuyInForm, TheButtonFollowsTheWalletThatCoversTheAmount) {
    // At a rate of 5, the cash of 5000 THB is worth 1000 RMB. The bonus of 200 covers 150, neither
    // wallet covers 1500, and cash alone covers 750.
    openAtSeatOne({{"bonusWallet", 200}, {"cash", 5000}, {"currency", "THB"}, {"currencyRate", 5}});
    tellRange();
    EXPECT_TRUE(isShown("joinInBonusChipButton") && !isShown("joinInCashButton"));

    tapText("10 hands\n1,500.00");
    EXPECT_FALSE(isShown("joinInBonusChipButton") || isShown("joinInCashButton"));

    tapText("5 hands\n750.00");
    EXPECT_EQ(textOf("briAmtExchange"), "750.00 RMB = 3,750.00 THB");
    tap("joinInCashButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("joinRegularTable", table.id, "750", 1, "REAL_CASH")));
    EXPECT_FALSE(isShown("TMobileBuyinForm"));
}

TEST_F(NiuniuBuyInForm, ACashRateOfNoneCountsAsOneAsItDoesWhenTheFormIsOffered) {
    // A rate of 0 is read as 1, so the cash of 200 covers the lowest amount of 150 but not 201.
    openAtSeatOne({{"bonusWallet", 0}, {"cash", 200}, {"currencyRate", 0}});
    tellRange();
    EXPECT_TRUE(isShown("joinInCashButton"));

    type("briAmt", "201");
    // A tap outside the field ends the typing, and only then is the amount compared with the
    // wallets.
    tap("bringMoneyLabel");
    EXPECT_FALSE(isShown("joinInCashButton") || isShown("joinInBonusChipButton"));
}

TEST_F(NiuniuBuyInForm, ATypedAmountIsTheOnlyChoiceMarkedUntilItTurnsOutToBeAPreset) {
    openAtSeatOne({{"cash", 5000}});
    tellRange();
    const auto marked = [] {
        QStringList captions;
        for (RadioButton* option : viewsOf<RadioButton>()) {
            if (option->isSelected())
                captions << textOf(*option);
        }
        return captions;
    };
    EXPECT_THAT(marked(), ElementsAre("1 hand\n150.00"));

    type("briAmt", "200");
    EXPECT_THAT(marked(), IsEmpty());
    tap("bringMoneyLabel");
    EXPECT_THAT(marked(), IsEmpty());

    // While it is being typed, 750 is just a number; its preset is marked once the field is left.
    type("briAmt", "750");
    tap("bringMoneyLabel");
    EXPECT_THAT(marked(), ElementsAre("5 hands\n750.00"));
}

TEST_F(NiuniuBuyInForm, ChineseCountsTheHandsWithoutABlank) {
    options.language = "zh";
    openAtSeatOne({{"cash", 5000}});
    tellRange();
    tapText("5局\n750.00");
    EXPECT_EQ(textOf("briAmt"), "750");
}

TEST_F(NiuniuBuyInForm, ATypedAmountIsSentInWholeCentsAndNeverFromAWalletThatLacksIt) {
    openAtSeatOne({{"bonusWallet", 200}});
    tellRange();
    // A lone point is no number, so the field falls back to the lowest amount.
    type("briAmt", ".");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(textOf("briAmt"), "150");

    type("briAmt", "240.201");
    // The bonus button is still there from the earlier 150. The tap settles 240.201 as 240.21,
    // rounded up to a whole cent, which the bonus of 200 cannot pay, so nothing is sent.
    tap("joinInBonusChipButton");
    EXPECT_THAT(server.requests(), IsEmpty());

    tap("joinInCashButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("joinRegularTable", table.id, "240.21", 1, "REAL_CASH")));
}

TEST_F(NiuniuBuyInForm, AnAmountOutsideTheRangeIsShownFittedBeforeATapSendsIt) {
    openAtSeatOne({{"cash", 5000}, {"bonusWallet", 0}});
    tellRange();
    for (const auto& [typed, fitted] : {std::pair{"5", "150"}, {"99999", "3000"}}) {
        type("briAmt", typed);
        // The first tap only corrects the amount on the screen; the player has to tap again to
        // agree to it.
        tap("joinInCashButton");
        EXPECT_THAT(server.requests(), IsEmpty());
        EXPECT_EQ(textOf("briAmt"), fitted);
    }
    tap("joinInCashButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("joinRegularTable", table.id, "3000", 1, "REAL_CASH")));
}

TEST_F(NiuniuBuyInForm, EnterWaitsForTheRangeAndShowsAFittedAmountBeforeItSendsIt) {
    openAtSeatOne({{"cash", 5000}, {"bonusWallet", 0}});
    // No range is known yet, so this Enter must neither send anything nor be remembered for later.
    pressKey(Qt::Key_Return);
    tellRange();
    type("briAmt", "99999");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(textOf("briAmt"), "3000");
    EXPECT_THAT(server.requests(), IsEmpty());

    // Here the field is left first, so the fitted 150 is already on the screen and a single Enter
    // may send it.
    type("briAmt", "5");
    tap("bringMoneyLabel");
    EXPECT_EQ(textOf("briAmt"), "150");
    pressKey(Qt::Key_Return);
    EXPECT_THAT(server.requests(), ElementsAre(request("joinRegularTable", table.id, "150", 1, "REAL_CASH")));
}

TEST_F(NiuniuBuyInForm, APlayMoneyTableTakesOnlyPlayMoneyAlsoForARebuy) {
    // The currency is set before the table is opened. The large bonus must not matter, since only
    // play money counts here.
    table.settings["currency"] = "PLAY_MONEY";
    openAtSeatOne({{"bonusWallet", 5000}});
    tellRange();
    EXPECT_FALSE(isShown("briGameCurrency"));
    tap("joinInCashButton");
    EXPECT_THAT(server.takeRequests(), ElementsAre(request("joinRegularTable", table.id, "150", 1, "PLAY_MONEY")));

    table.send("playerJoinTable", QJsonArray{samples::seatedPlayer(samples::PLAYER_ID, {{"chips", 20}}), 1});
    table.send("playerSitout", samples::PLAYER_ID);
    tap("imBackButton");
    // The player already has 20 chips, so both ends of the range are 20 lower: 150 becomes 130 and
    // 3000 becomes 2980.
    server.send("buyinRange", samples::buyinRange(table.id, 130, 2980, 500));
    server.clearRequests();
    tap("joinInCashButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("regularTableRebuyin", table.id, "130")));
}

} // namespace
} // namespace vx
