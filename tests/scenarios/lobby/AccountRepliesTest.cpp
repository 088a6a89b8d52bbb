/*
 * Sends replies of the account services to a logged-in player and compares the dialogs, and for a
 * claim also the requests, that follow.
 */
#include "support/Scenario.h"

namespace vx {
namespace {

using namespace testing;

class AccountReplies : public Scenario {
protected:
    AccountReplies() { logIn(); }
};

TEST_F(AccountReplies, OnlyAClaimThatNamesABalanceSucceeds) {
    server.send("claimBonusWalletRollover", QJsonObject{{"errorCode", 3}});
    EXPECT_THAT(server.requests(), IsEmpty());
    // The balance is 0 here, so it is the presence of the field that makes the claim succeed, not
    // its value; success then asks for the wallet again.
    server.send("claimBonusWalletRollover", QJsonObject{{"bonusWalletBalance", 0}});
    EXPECT_THAT(server.requests(), ElementsAre(request("requestRefreshBonusWalletRollover", 7, 1)));
    EXPECT_THAT(dialogs(), ElementsAre(text("claimedfail"), text("claimedsuccess")));
}

TEST_F(AccountReplies, AnUnknownStatusIsShownForAPurchaseButNotForASupportRequest) {
    for (const char* status : {"SUCCESS", "REQUEST_PENDING", "ODD"})
        server.send("supportBonusWalletRollover", QJsonObject{{"status", status}});
    server.send("buyFppStoreItem");
    for (const char* status : {"SUCCESS", "BALANCE_NOT_ENOUGH", "ODD"})
        server.send("buyFppStoreItem", QJsonObject{{"status", status}, {"fppBalance", 10}});
    // Support drops the status ODD, the purchase shows it as it came, and the purchase reply
    // without content adds nothing.
    EXPECT_THAT(dialogs(), ElementsAre(text("confirmsupportclaimbonuswallerrollover"), text("requestclaimalready"),
                                       text("buysucess"), text("fppnotenough"), "ODD"));
}

} // namespace
} // namespace vx
