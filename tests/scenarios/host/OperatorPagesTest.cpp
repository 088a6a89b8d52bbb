/*
 * Checks where the operator's pages open: in a web view inside the app, in the platform's browser,
 * or nowhere. The options are set before the client starts; then the host is asked for pages, and
 * the current web view and the addresses handed to the browser show the result.
 */
#include "app/Preloader.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using namespace testing;

class OperatorPages : public Scenario {};

TEST_F(OperatorPages, TheCashierOpensInTheAppAndRefreshesTheBalanceWhenItCloses) {
    options.pageQuery = "op=1";
    logIn();

    host().OpenCashierWindow();
    EXPECT_THAT(webViews.current()->address(), hasText("redirect=/FundTransfer"));
    tap("closeButton");

    host().OpenCashierHistoryWindow();
    EXPECT_THAT(webViews.current()->address(), hasText("redirect=/History"));
    tap("closeButton");
    // Two pages were opened and closed, yet exactly one refresh of the wallet is expected.
    EXPECT_THAT(server.requests(), ElementsAre(request("refreshWallet")));
    EXPECT_THAT(platform.browser.opened, IsEmpty());
}

TEST_F(OperatorPages, TheBrowserTakesItsOwnPagesAndAllOthersWhereThereIsNoWebView) {
    options.pageQuery = "op=1";
    start();
    host().OpenSignUpWindow();
    host().OpenDepositWindow();
    EXPECT_EQ(webViews.current(), nullptr);

    // Sign-up and deposit went to the browser while a web view was still to be had; the forgotten
    // login goes there because there is none now.
    webViews.supported = false;
    host().OpenForgotLoginWindow();
    EXPECT_THAT(platform.browser.opened, ElementsAre(hasText("Register"), hasText("Deposit"), hasText("ForgotLogin")));
    EXPECT_TRUE(canTap("loginButton"));
}

TEST_F(OperatorPages, APageThatIsSwitchedOffOrNoWebAddressOpensNothing) {
    // The two addresses given are no web addresses, and the settings name none for the other two
    // pages.
    options.overlay["setting_35.xml"] =
        R"(<Sets><urls mobileCashier="file:///etc/passwd" mobileSignUp="ssh://x"/></Sets>)";
    start();
    host().OpenCashierWindow();
    host().OpenSignUpWindow();
    host().OpenFaqWindow();
    host().OpenContactUsWindow();

    EXPECT_EQ(webViews.current(), nullptr);
    EXPECT_THAT(platform.browser.opened, IsEmpty());
}

} // namespace
} // namespace vx
