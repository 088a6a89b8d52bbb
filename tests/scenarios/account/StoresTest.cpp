/*
 * Checks the leaderboard, the points store, the bonus wallet and the chip packages by tapping
 * their controls and feeding them answers. The first three fixtures log in and open their form in
 * SetUp(), which already sends its first request; the chip packages are logged in and opened by
 * their test. Lists of the leaderboard and both shops come over HTTP, while purchases, claims and
 * wallet pages travel as messages of the game server, so tests look in server.http for the former
 * and in server.requests() for the latter. Many tests hold back, reorder or spoil an answer to see
 * what stays on the screen.
 */
#include "client/session/ILobby.h"
#include "screens/account/leaderboard/UILeaderboard.h"
#include "screens/account/store/UIBuyChipPackageForm.h"
#include "screens/account/store/UIFPPStoreForm.h"
#include "screens/account/wallet/UIBonusWalletForm.h"
#include "support/Pictures.h"
#include "support/Scenario.h"
#include "support/scenario/StoreSamples.h"

namespace vx {

using namespace samples;
using namespace testing;

// Starts each test with the leaderboard open and its first request unanswered. The daily tab is
// the one open at first.
class Leaderboard : public Scenario {
protected:
    void SetUp() override {
        logIn();
        UILeaderboard::Obj().Show();
    }
    // Looked up at each call, so after a tap it means the new request; a test that needs the older
    // one must keep it beforehand.
    FakeHttp::Exchange lastRequest() { return server.http.last("leaderBoard.mas"); }
    std::size_t requestCount() { return server.http.requests("leaderBoard.mas").size(); }
};

TEST_F(Leaderboard, OnlyTheOpenTabsAnswerFillsTheRowsAndAFailureKeepsThem) {
    tap("allButton");
    const auto overtaken = lastRequest();
    EXPECT_EQ(overtaken.data()["type"], "all");
    tap("dailyButton");
    // The answer for the tab just left must add no rows, nor stop the spinner that waits for the
    // daily list.
    overtaken.answer(FakeHttp::envelope(winners("all", 5)));
    EXPECT_EQ(countOf("rank"), 0);
    EXPECT_EQ(countOf("spinner"), 1);

    lastRequest().answer(FakeHttp::envelope(winners("daily", 3)));
    // Each winner gives rank, name and amount in turn. The name with tags must be shown as typed.
    const QStringList rows{"1", "Mei Lin", "120,000.00", "2", "สมชาย", "60,000.00", "3", "<b>Lucky</b>", "40,000.00"};
    EXPECT_EQ(textsIn("recordHolder"), rows);
    EXPECT_EQ(countOf("recordHolder/flag"), 2);
    EXPECT_TRUE(find<FormTab>("dailyButton").isOpen());
    // Three rows fit without scrolling, so there is no thumb.
    EXPECT_FALSE(isShown("sliderThumb"));

    tap("allButton");
    // An unreadable answer ends the waiting but leaves the daily rows in place.
    lastRequest().answer(FakeHttp::body("<html>"));
    EXPECT_EQ(textsIn("recordHolder"), rows);
    EXPECT_FALSE(isShown("spinner"));
}

TEST_F(Leaderboard, MaintenanceKeepsTheRowsAndTheSpinnerUntilTheNextAnswer) {
    lastRequest().answer(FakeHttp::envelope(winners("daily", 3)));
    tap("allButton");
    // The code comes as a text, "-1", and is still taken for maintenance. Unlike an unreadable
    // answer, this one leaves the spinner turning.
    lastRequest().answer(FakeHttp::envelope({{"errorCode", "-1"}, {"type", "all"}, {"items", QJsonArray{}}}));
    EXPECT_THAT(dialogs(), ElementsAre(text("mainternancealert")));
    EXPECT_TRUE(isShown("spinner"));
    EXPECT_EQ(countOf("rank"), 3);
}

TEST_F(Leaderboard, ALongListScrollsAndANewOneStartsAtTheTop) {
    lastRequest().answer(FakeHttp::envelope(winners("daily", 20)));
    const double top = find("sliderThumb").y();
    // Pulling the rows up moves the thumb down.
    drag("recordHolder", {0, -150});
    EXPECT_GT(find("sliderThumb").y(), top);
    // Thirty rows are more than was scrolled, so the list must stop exactly at its top.
    turnWheel("recordHolder", {0, 30});
    EXPECT_EQ(find("sliderThumb").y(), top);
    // Scrolls away from the top again; otherwise the new list would start there without any reset.
    turnWheel("recordHolder", {0, -3});
    EXPECT_GT(find("sliderThumb").y(), top);
    tap("allButton");
    lastRequest().answer(FakeHttp::envelope(winners("all", 20)));
    advance(1s);
    EXPECT_EQ(find("sliderThumb").y(), top);
}

TEST_F(Leaderboard, ThePollRestsWhileItIsOpenAndGoesWithTheLobby) {
    const auto before = requestCount();
    // Longer than the poll's pause, as 31 seconds bring one request once the form is closed.
    advance(40s);
    EXPECT_EQ(requestCount(), before);
    tap("closeButton");
    EXPECT_TRUE(canTap("settingButton"));
    advance(31s);
    EXPECT_EQ(requestCount(), before + 1);

    UILeaderboard::Obj().Show();
    Runtime::find<ILobby>()->DestroyInstance();
    advance(40s);
    // The second extra request is the one that Show() makes; the poll adds none after the lobby is
    // gone.
    EXPECT_EQ(requestCount(), before + 2);
    EXPECT_EQ(Runtime::find<ILobby>()->lobbyData(), nullptr);
}

class PointsStore : public Scenario {
protected:
    void SetUp() override {
        // Set before logIn() so that the player enters with 150 points; during a test
        // updatePlayer() changes them.
        playerInfo["totalFrequentPlayerPoint"] = 150;
        logIn();
        UIFPPStoreForm::Obj().Show();
    }
    FakeHttp::Exchange lastRequest() { return server.http.last("fppStoreItem.mas"); }
    // The type is that of the answer, not of the open tab, so a test can make the two differ.
    static HttpReply list(const QJsonArray& items, const QString& type = "CASH_WALLET") {
        return FakeHttp::envelope({{"type", type}, {"items", items}});
    }
};

TEST_F(PointsStore, PagesThroughTheLatestListAndALatePictureStaysOffAnotherItem) {
    const auto overtaken = lastRequest();
    tap("btnTournamentTicket");
    EXPECT_EQ(lastRequest().data()["type"], "TOURNAMENT_TICKET");
    // A page holds three cards, so the fourth item, at a price of 0, stands alone on the second.
    lastRequest().answer(list({storeItem(1), storeItem(2), storeItem(3), storeItem(4, 0)}));
    // Belongs to the tab left before, and must not replace the four items.
    overtaken.answer(list({storeItem(9)}));
    EXPECT_EQ(countOf("nameTxt"), 3);
    EXPECT_FALSE(isShown("LeftArrow"));

    tap("RightArrow");
    // The first card is reused for item 4. Being free, it shows a text in place of a price.
    EXPECT_THAT(textsIn("item1"), ElementsAre("Voucher 4", text("getfreecoin")));
    EXPECT_FALSE(isShown("item2") || isShown("RightArrow"));
    // Item 1's picture arrives while its card shows item 4, so it must not appear there. Item 4's
    // own failed picture must then stop the spinner.
    server.http.last("/1.png").answer(FakeHttp::body(pictureFile({64, 64}, "PNG")));
    server.http.last("/4.png").answer(FakeHttp::failure());
    EXPECT_FALSE(isShown("item1/picture") || isShown("item1/spinner"));

    tap("LeftArrow");
    EXPECT_EQ(find("item1/picture").width(), 164);
    // The picture that came late was kept for item 1, so paging back loads nothing again.
    EXPECT_THAT(server.http.requests("/1.png"), SizeIs(1));

    tap("btnAvatar");
    lastRequest().answer(FakeHttp::body("<html>"));
    // Redraws the store after the unreadable answer; the items of the tab left before must not
    // come back.
    updatePlayer({{"cash", 1}});
    EXPECT_FALSE(isShown("item1"));
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(PointsStore, TheWheelTurnsThePagesAsFarAsTheArrowsGoAndBuysNothing) {
    lastRequest().answer(list({storeItem(1), storeItem(2), storeItem(3), storeItem(4)}));
    // A notch is three rows; a page turns for each whole notch, and stops at the ends.
    const std::pair<double, int> turns[] = {{-3, 1}, {-3, 1}, {3, 3}, {-1, 3}, {-1, 3}, {-1, 1}};
    // Four items make pages of 3 and 1. One notch down shows 1 card, another changes nothing, one
    // up shows 3 again; then three single rows add up to a notch, and the page turns at the third.
    for (const auto& [rows, cardsShown] : turns) {
        turnWheel("item1", {0, rows});
        EXPECT_EQ(countOf("nameTxt"), cardsShown) << rows;
    }
    // The wheel turns over a card, which must not count as a tap on it.
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(server.http.requests("fppStoreItem.mas"), SizeIs(1));
}

TEST_F(PointsStore, RefusesWhatThePlayerCannotBuy) {
    // Gives the player avatar 7 and two earlier purchases of item 2, which the cases below run
    // into.
    updatePlayer({{"userAvatarInfos", QJsonArray{7}},
                  {"fppStoreItemInfos", QJsonArray{QJsonObject{{"itemId", 2}, {"buyTimes", 2}}}}});
    // An empty alert means that the item's form offers no purchase at all. The first price, 151,
    // is one point above the 150 owned.
    const struct {
        QJsonObject item;
        QString type;
        QString alert;
    } cases[]{
        {storeItem(1, 151), "CASH_WALLET", text("fppnotenough")},
        {storeItem(2), "CASH_WALLET", text("limitationreached")},
        {with(storeItem(3), {{"vipDownboundId", 1005}}), "CASH_WALLET", {}},
        {storeItem(7), "AVATAR", {}},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.item["itemId"].toInt());
        // Asks for a fresh list in each pass, so that lastRequest() has something new to answer.
        tap("btnCashWallet");
        lastRequest().answer(list({refused.item}, refused.type));
        EXPECT_EQ(isShown("boughtIcon"), refused.type == "AVATAR");
        tap("item1");
        EXPECT_EQ(isShown("limitationText"), refused.type != "AVATAR");
        // For missing points or a used-up limit the form still says BUY and refuses after the tap;
        // for a VIP level or an owned avatar it just says OK.
        EXPECT_EQ(textOf("okButton"), refused.alert.isEmpty() ? "OK" : "BUY");
        tap("okButton");
        EXPECT_EQ(dialogs().join(""), refused.alert);
        // This second tap closes the alert, the one before it was the button of the item's form.
        if (!refused.alert.isEmpty())
            tap("okButton");
        EXPECT_THAT(server.requests("requestBuyFppStoreItem"), IsEmpty());
    }
}

TEST_F(PointsStore, BuysTheChosenItemEvenIfThePlayersRecordArrivesMeanwhile) {
    lastRequest().answer(list({storeItem(1), storeItem(2), storeItem(3)}));
    tap("item1/btnBuy");
    // The store stays in sight behind the item.
    EXPECT_DOUBLE_EQ(find("TMobileFPPItemDetailForm/darkLayer").alpha(), 0.1);
    // The new record lowers the points from 150 to 100 while the item is open; the form must show
    // the new sum and keep its item.
    updatePlayer({{"totalFrequentPlayerPoint", 100}});
    EXPECT_EQ(textOf("itemNameTxt"), "Voucher 1");
    EXPECT_EQ(textOf("fppPointText"), "100");
    tap("okButton");
    EXPECT_THAT(server.requests("requestBuyFppStoreItem"), ElementsAre(request("requestBuyFppStoreItem", 1)));

    server.send("buyFppStoreItem", QJsonObject{{"status", "SUCCESS"}, {"fppBalance", 0}});
    // A successful purchase makes the store ask for its list again.
    EXPECT_THAT(server.http.requests("fppStoreItem.mas"), SizeIs(2));
}

TEST_F(PointsStore, WhatAPurchaseLeftOfThePointsCountsAtOnce) {
    // Answers the newest request with one item for 100 points, so it works again after the
    // purchase has caused a second request.
    const auto offer = [this] { lastRequest().answer(list({storeItem(1, 100)})); };
    offer();
    tap("item1/btnBuy");
    tap("okButton");
    server.send("buyFppStoreItem", QJsonObject{{"status", "SUCCESS"}, {"fppBalance", 50}});
    tap("Alert/okButton");
    offer();

    tap("item1/btnBuy");
    // The 50 can come from nothing but the purchase's fppBalance, as no player record was sent. It
    // is too little for the same item at 100.
    EXPECT_EQ(textOf("fppPointText"), "50");
    tap("okButton");
    EXPECT_THAT(dialogs(), ElementsAre(text("fppnotenough")));
    EXPECT_THAT(server.requests("requestBuyFppStoreItem"), SizeIs(1));
}

class BonusWallet : public Scenario {
protected:
    void SetUp() override {
        playerInfo["bonusWallet"] = 300;
        logIn();
        UIBonusWalletForm::Obj().Show();
    }
    // A page arrives as a message, without a request to answer. A total of 15 is more than the two
    // rows sent and makes further pages at 7 a page.
    void sendPage(const QJsonArray& rollovers, int total = 15) {
        server.send("refreshBonusWalletRollover", QJsonObject{{"totalCount", total}, {"resultList", rollovers}});
    }
    auto claims() { return server.requests("requestClaimBonusWalletRollover"); }
};

TEST_F(BonusWallet, PagesAndExplainsWhatCannotBeClaimed) {
    sendPage({rollover(1, "OPEN"), rollover(2, "CLOSE")});
    tap("recordHolder/touchArea[0]");
    // The second tap starts the tip's time anew: it is still there 8 seconds after the first tap,
    // and gone 5.1 seconds after the last.
    advance(4s);
    tap("recordHolder/touchArea[0]");
    advance(4s);
    EXPECT_EQ(textOf("claimTooltip"), text("bonuswalletopen"));
    tap("recordHolder/touchArea[1]");
    // Another row's tip replaces the first one, so two are never open together.
    EXPECT_EQ(countOf("claimTooltip"), 1);
    EXPECT_EQ(textOf("claimTooltip"), text("bonuswalletclaimed"));
    advance(5.1s);
    EXPECT_FALSE(isShown("claimTooltip"));

    // A status that the client does not know has no icon and nothing to say, so its tap only hides the others' tips.
    sendPage({rollover(1, "PENDING"), rollover(2, "CLOSE")});
    EXPECT_EQ(countOf("btnStatus"), 1);
    tap("recordHolder/touchArea[1]");
    tap("recordHolder/touchArea[0]");
    EXPECT_FALSE(isShown("claimTooltip"));

    tap("rightArrow");
    // The first request came from opening the form, the second from the arrow; the arguments are
    // the page size and the page.
    EXPECT_THAT(server.requests("requestRefreshBonusWalletRollover"),
                ElementsAre(request("requestRefreshBonusWalletRollover", 7, 1),
                            request("requestRefreshBonusWalletRollover", 7, 2)));
    server.send("refreshBonusWalletRollover", QJsonObject{{"errorCode", 3}});
    // An error in place of a page removes rows and page selection alike.
    EXPECT_FALSE(isShown("recordHolder/touchArea") || isShown("pageSelection"));
}

TEST_F(BonusWallet, AClaimAboveTheBalanceIsConfirmedTwice) {
    sendPage({rollover(1, "CLAIM", 500), rollover(2, "CLAIM", 200)});
    tap("recordHolder/touchArea[0]");
    EXPECT_THAT(dialogs(), ElementsAre(hasText("300.00 RMB")));
    // The bonus of 500 exceeds the balance of 300, so the first consent leads to a second question
    // that names both sums.
    tap("okButton");
    EXPECT_THAT(dialogs(), ElementsAre(hasText("300.00 RMB of this bonus of 500.00 RMB")));
    tap("cancelButton");
    EXPECT_THAT(claims(), IsEmpty());

    // The first row needs two consents, while the second, 200 out of 300, needs one.
    for (const char* target :
         {"recordHolder/touchArea[0]", "okButton", "okButton", "recordHolder/touchArea[1]", "okButton"})
        tap(target);
    EXPECT_THAT(claims(), ElementsAre(request("requestClaimBonusWalletRollover", 1),
                                      request("requestClaimBonusWalletRollover", 2)));

    updatePlayer({{"bonusWallet", 0}});
    // The same row that could be claimed before is now refused without a question, as the balance
    // is 0.
    tap("recordHolder/touchArea[1]");
    EXPECT_THAT(dialogs(), ElementsAre(text("balancebonuswallet")));
}

TEST_F(BonusWallet, SupportIsAskedOnceAndOnlyForABalanceThatNoBonusCovers) {
    // An open bonus may still account for the balance of 300, so support is not offered; with
    // closed and expired ones it is.
    sendPage({rollover(1, "CLOSE"), rollover(2, "OPEN")});
    EXPECT_FALSE(isShown("requestClaimBtn"));
    sendPage({rollover(1, "CLOSE"), rollover(2, "EXPIRED")});
    tap("requestClaimBtn");
    EXPECT_THAT(server.requests("requestSupportBonusWalletRollover"), SizeIs(1));
    // The button rests until the server replies, and even an unknown status must free it again.
    EXPECT_FALSE(canTap("requestClaimBtn"));
    server.send("supportBonusWalletRollover", QJsonObject{{"status", "UNKNOWN"}});
    EXPECT_TRUE(canTap("requestClaimBtn"));

    // Without a balance there is nothing to ask support about, whatever the bonuses are.
    updatePlayer({{"bonusWallet", 0}});
    sendPage({rollover(1, "CLOSE")});
    EXPECT_FALSE(isShown("requestClaimBtn"));
}

// Has no SetUp(), so a test must log in before it calls reopen().
class ChipPackages : public Scenario {
protected:
    void reopen(const HttpReply& reply) {
        // Closing first makes Show() open the form afresh and ask for the packages, and that
        // request gets the reply.
        UIBuyChipPackageForm::Obj().Close();
        UIBuyChipPackageForm::Obj().Show();
        server.http.last("chipPackages.mas").answer(reply);
    }
};

TEST_F(ChipPackages, ListsThePackagesAndKeepsThemThroughABadAnswer) {
    logIn();
    reopen(FakeHttp::envelope(chipPackages(3)));
    EXPECT_EQ(textOf("package_0/itemPrice"), "100 RMB");
    updatePlayer({{"cash", 1234.5}});
    EXPECT_EQ(textOf("chipLabel"), "1,234.50");

    Lifetime listening;
    QString chosen;
    UIBuyChipPackageForm::Obj().packageChosen.connect(listening,
                                                      [&](const ChipPackage& package) { chosen = package.productUrl; });
    // Names count from 0 and the sample links from 1, so package_1 leads to the link ending in 2.
    tap("package_1/package_1");
    EXPECT_EQ(chosen, "https://shop.example/2");

    // One request fails outright, and the other reply carries data that breaks off after its first
    // brace. Both must end the spinner and keep the three packages.
    for (const HttpReply& bad : {FakeHttp::failure(), FakeHttp::json(QJsonObject{{"data", "{"}})}) {
        reopen(bad);
        EXPECT_EQ(countOf("itemDesc"), 3);
        EXPECT_FALSE(isShown("spinner"));
    }
    // A readable answer without packages is not a failure, so it does empty the list.
    reopen(FakeHttp::envelope({}));
    EXPECT_EQ(countOf("itemDesc"), 0);
}

} // namespace vx
