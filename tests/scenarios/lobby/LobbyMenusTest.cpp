/*
 * Drives the lobby's button bar, account menu, balance box and name label as a player would, and
 * reads the result from the stage, the browser, the store, the sound and the server's requests.
 * Options, deployment and the nickname are set before logIn, while updatePlayer changes the player
 * during the session. LobbyMenus holds the behaviour, and LobbyLooks the fonts, shadows and frames
 * that differ by game.
 */
#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/protocol/LobbyScreenData.h"
#include "client/widgets/Helpers.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using namespace testing;

const QStringList BAR{"historyButton", "chatBtn",         "promotionBtn", "shareBtn",
                      "gameRule",      "fundTransferBtn", "settingButton"};
const QStringList MONEY_ENTRIES{"cashierButton", "depositButton", "fundHistoryButton", "transactionButton"};

// Hidden names are removed from a copy and the order is kept, so the result can be compared with
// an ordered list.
QStringList shownOf(QStringList names) {
    names.removeIf([](const QString& name) { return !StageDriver::isShown(name); });
    return names;
}

class LobbyMenus : public Scenario {
protected:
    void logInWithEveryPage(Account account = Account::Member) {
        options.pageQuery = "op=1";
        logIn(account);
    }

    // The bar is cut into equal shares and each button's x lies in the middle of its own: a stage
    // 1002 wide with 5 buttons gives shares of 200 and places at 100, 300, 500, 700 and 900. The
    // ASSERT leaves only this helper, so the calling test runs on after it.
    static void expectBar(const QStringList& buttons) {
        ASSERT_EQ(shownOf(BAR), buttons);
        const double share = (stage().stageWidth() - 2) / double(buttons.size());
        for (int place = 0; place < buttons.size(); ++place)
            EXPECT_NEAR(find(buttons[place]).x(), share * (place + 0.5), 0.01);
    }
};

TEST_F(LobbyMenus, AGuestOfTheShippedEditionIsOfferedNoMoneyPages) {
    logIn(Account::Guest);
    expectBar({"promotionBtn", "gameRule", "settingButton"});
    tap("settingButton");
    EXPECT_THAT(shownOf(MONEY_ENTRIES), IsEmpty());
    // With the money entries gone the menu closes up, so less than 16 remains between the sound
    // and the logout button.
    EXPECT_LT(find("logoutButton").y() - find("soundButton").bounds().bottom(), 16);
}

TEST_F(LobbyMenus, TheTileGamesLobbyOffersNoRulesGuide) {
    options.deployment = {{"lobbyGame", "VTRX"}};
    logIn(Account::Guest);
    expectBar({"promotionBtn", "settingButton"});
}

TEST_F(LobbyMenus, TheBarFollowsThePlayerAndEachButtonActsOnce) {
    options.windowSize = {1280, 720};
    logInWithEveryPage();
    // A trial player loses the history and transfer buttons, and the five that are left spread
    // over the whole width.
    updatePlayer({{"trialUser", true}});
    expectBar({"chatBtn", "promotionBtn", "shareBtn", "gameRule", "settingButton"});
    updatePlayer({{"trialUser", false}});
    expectBar(BAR);

    tap("chatBtn");
    tap("fundTransferBtn");
    // ElementsAre also compares the count, so a handler bound twice by the two changes of the bar
    // would show up here as an extra page.
    EXPECT_THAT(platform.browser.opened, ElementsAre(hasText("ContactUs"), hasText("Login_app")));
    tap("promotionBtn");
    EXPECT_THAT(server.http.last("config.json").request.url,
                hasText(GameSetting::Obj().authenticateConfigData.selectedDomain()));
}

TEST_F(LobbyMenus, TheAccountMenuOpensTheMoneyPagesAndClosesAtATapOnTheLobby) {
    // Without web views the pages go to the browser, which notes them in order.
    webViews.supported = false;
    logInWithEveryPage();
    tap("settingButton");
    for (const char* entry : {"cashierButton", "depositButton", "fundHistoryButton"})
        tap(entry);
    EXPECT_THAT(platform.browser.opened, ElementsAre(hasText("FundTransfer"), hasText("Deposit"), hasText("History")));

    tapAt({400, 500});
    EXPECT_FALSE(isShown("logoutButton"));
    tap("settingButton");
    EXPECT_TRUE(isShown("logoutButton"));
    tap("settingButton");
    EXPECT_FALSE(isShown("logoutButton"));
}

TEST_F(LobbyMenus, ATesterSeesTheMoneyEntriesButCannotUseThem) {
    logInWithEveryPage();
    GameSetting::Obj().FOR_TESTER = true;
    tap("settingButton");
    EXPECT_EQ(shownOf(MONEY_ENTRIES), MONEY_ENTRIES);
    for (const QString& entry : MONEY_ENTRIES)
        EXPECT_FALSE(canTap(entry));
}

TEST_F(LobbyMenus, EscapeClosesOnlyTheTopFormOrDialog) {
    logIn();
    tap("settingButton");
    Helpers::PopUpConfirmation("Sure?");
    pressKey(Qt::Key_Escape);
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_TRUE(canTap("soundButton"));

    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(isShown("soundButton"));
    // With dialog and form gone, this Escape finds nothing to close; the lobby must stay and send
    // nothing, such as a logout.
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(canTap("settingButton"));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(LobbyMenus, TheSoundSwitchIsStoredAndHeard) {
    logIn();
    tap("settingButton");
    tap("soundButton");
    EXPECT_EQ(platform.store.get(StoreKey::MUSIC_ON), Json(false));

    // Sounds are cleared while the switch is off, so closing and reopening the menu must add none;
    // switching on again then plays exactly one.
    platform.sound.played.clear();
    tap("closeButton");
    tap("settingButton");
    EXPECT_THAT(platform.sound.played, IsEmpty());
    tap("soundButton");
    EXPECT_EQ(platform.store.get(StoreKey::MUSIC_ON), Json(true));
    EXPECT_THAT(platform.sound.played, SizeIs(1));
}

TEST_F(LobbyMenus, TheBalanceBoxShowsTheRoomsMoneyAndFollowsThePlayer) {
    logIn();
    EXPECT_THAT(textsIn("userBalance"), ElementsAre("¥\u00A0200.00", "5,000.00"));
    updatePlayer({{"bonusWallet", 0}, {"cash", 35.5}});
    // With 0 in the bonus wallet its line is hidden, not shown as zero.
    EXPECT_THAT(textsIn("userBalance"), ElementsAre("35.50"));
    updatePlayer({{"bonusWallet", 8}});
    EXPECT_THAT(textsIn("userBalance"), ElementsAre("¥\u00A08.00", "35.50"));
    tap("freeTableButton");
    EXPECT_THAT(textsIn("userBalance"), ElementsAre("10,000.00"));
}

TEST_F(LobbyMenus, TheBalanceRefreshesOnceInTenSecondsAndLeadsOnlyMembersToTheCashier) {
    logInWithEveryPage();
    advance(10s);
    tap("refreshBalanceButton");
    advance(9s);
    // This tap comes 9 seconds after the first, within the ten, so it sends no second request.
    tap("refreshBalanceButton");
    EXPECT_THAT(server.requests("refreshWallet"), SizeIs(1));

    updatePlayer({{"trialUser", true}});
    tap("cashLabel");
    EXPECT_FALSE(webViews.current());
    updatePlayer({{"trialUser", false}});
    tap("cashLabel");
    EXPECT_TRUE(webViews.current());
}

TEST_F(LobbyMenus, AnyNicknameIsPlainTextThatStaysClearOfTheTicker) {
    // The name is 203 characters long and holds a tag: it must be shown upper-cased with the tag
    // as text, and still end left of 260.
    playerInfo["nickName"] = "<b>" + QString("龍w").repeated(100);
    logIn();
    EXPECT_TRUE(textOf("userNameLabel").startsWith("<B>龍W"));
    EXPECT_LT(find("userNameLabel").boundsIn(stage()).right(), 260);
}

/// Each lobby dresses its bars in its own fonts and shadows.
class LobbyLooks : public Scenario {
protected:
    void expectLook(const char* game, const QString& amountFont, const QString& menuFont, bool shaded) {
        options.deployment = {{"lobbyGame", game}};
        logIn();
        const QJsonObject news{{"content", "Good luck!"}};
        server.send("announcementMessage", QJsonObject{{"announcementMap", QJsonObject{{"NORMAL", QJsonArray{news}}}}});
        const auto fieldOf = [](const QString& path) { return find<UILabel>(path).textField(); };
        EXPECT_EQ(fieldOf("userBalance/cashLabel")->format().font, amountFont);
        EXPECT_EQ(fieldOf("settingButton")->format().font, menuFont);
        for (const char* label : {"userBalance/cashLabel", "userNameLabel", "cashGameButton"})
            EXPECT_EQ(fieldOf(label)->shadow().has_value(), shaded) << label;
        const int skin = LobbyScreenData::getFrameStyle(game);
        EXPECT_EQ(find<UISpriteClip>("news/icon").currentFrame(), skin);
        // The button is held down while the frames are read, because a pressed button must keep
        // the frame of its skin too, not just one at rest.
        press("promotionBtn");
        for (const QString& button : shownOf(BAR))
            EXPECT_EQ(find<UISpriteClip>(button).currentFrame(), skin) << button.toStdString();
        release();
        EXPECT_EQ(find<UISpriteClip>("promotionBtn").currentFrame(), skin);
    }
};

TEST_F(LobbyLooks, NiuniusAmountsArePlainAndItsLabelsShaded) {
    expectLook("NIUNIU", Language::VX_MAIN_MEDIUM(), Language::VX_NIUNIU(), true);
}

TEST_F(LobbyLooks, TheTileGameWritesInItsOwnFontWithoutShadows) {
    expectLook("VTRX", Language::VX_MAHJONG(), Language::VX_MAHJONG(), false);
}

} // namespace
} // namespace vx
