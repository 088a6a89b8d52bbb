/*
 * Takes the login screen from its start to a sent or refused login, with a fake HTTP server,
 * settings store and keyring behind it. Page options, stored values and delays are set before
 * start(), because the screen is built from them. Some tests hold back the answer to auth.mas to
 * look at the screen while a login is under way, then answer with an error code, which raises an
 * alert and gives the screen back to the player.
 */
#include "client/config/GameSetting.h"
#include "screens/login/UILoginScreen.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class LoginScreen : public Scenario {
protected:
    auto logins() const { return server.http.requests("auth.mas"); }
    QString lastLogin(const char* member) const { return Json(server.http.last("auth.mas").data())[member].text(); }
    static QRectF placeOf(const char* path) { return find(path).boundsIn(stage()); }

    // The keyring entry is found by operator code and user name, so its key 35/carl has to match
    // the two members stored above it. Call this before start(), which fills the fields.
    void rememberCarl() {
        platform.store.set(StoreKey::CURRENT_AUTH_JSON, QJsonObject{{"operatorCode", "35"}, {"username", "carl"}});
        platform.store.set(StoreKey::REMEMBER_LOGIN, true);
        platform.credentials.secrets["35/carl"] = "carl's secret";
    }
};

TEST_F(LoginScreen, AsksForWhatIsMissingAndSendsNothing) {
    start();
    // The field's own prompt counts as no name at all, just like an empty field.
    for (const QString& name : {QString(), text("username")}) {
        submitLogin(name, "secret");
        advance(50ms);
        EXPECT_THAT(dialogs(), ElementsAre(text("enterusername")));
        tap("okButton");
        EXPECT_EQ(textOf("txtPassword"), "");
    }
    submitLogin("ann", "");
    advance(50ms);
    EXPECT_THAT(dialogs(), ElementsAre(text("enterpassword")));
    EXPECT_EQ(textOf("txtUsername"), "ann");
    EXPECT_FALSE(isShown("spinner"));
    EXPECT_THAT(logins(), IsEmpty());
}

TEST_F(LoginScreen, EnterLeadsThroughTheFieldsToTheLogin) {
    start();
    type("txtUsername", "ann");
    EXPECT_TRUE(isShown("usernameFocusBg"));
    pressKey(Qt::Key_Return);
    // Asserted, not merely expected, because the next lines use the focused field.
    ASSERT_EQ(stage().focus(), &find("txtPassword"));
    EXPECT_TRUE(stage().focus()->displayAsPassword());
    stage().focus()->edit("secret");
    pressKey(Qt::Key_Return);
    advance(50ms);
    EXPECT_EQ(lastLogin("username"), "ann");
    EXPECT_EQ(lastLogin("password"), "secret");
}

// Enter stands for the login button wherever the player clicked last, and for an alert's button while one is open.
TEST_F(LoginScreen, EnterLogsInWhereverThePlayerClickedLast) {
    server.http.hold("auth.mas");
    start();
    type("txtUsername", "ann");
    type("txtPassword", "secret");
    // Refuses the open login and closes the alert with Enter. That key press must go to the alert
    // alone; the count of logins in the loop below would show one sent by mistake.
    const auto refuseLastLogin = [this] {
        logins().back().answer(FakeHttp::envelope({{"errorCode", 104}}));
        ASSERT_THAT(dialogs(), SizeIs(1));
        pressKey(Qt::Key_Return);
        EXPECT_THAT(dialogs(), IsEmpty());
    };

    tap("playForFunButton");
    refuseLastLogin();
    std::size_t sent = logins().size();
    for (const char* clicked : {"rememberLoginBtn", "buttonEn", "panelBg", "loginBackground"}) {
        tap(clicked);
        // The click leaves no field with the focus, so Enter has to reach the login button without
        // one.
        EXPECT_EQ(stage().focus(), nullptr) << clicked;
        pressKey(Qt::Key_Return);
        advance(50ms);
        // Each round may add one login only, so neither the click itself nor the Enter that closed
        // the last alert has sent any.
        ASSERT_THAT(logins(), SizeIs(++sent)) << clicked;
        EXPECT_EQ(lastLogin("username"), "ann") << clicked;
        refuseLastLogin();
    }
}

TEST_F(LoginScreen, NothingElseStartsUntilTheServerHasAnswered) {
    server.http.hold("auth.mas");
    start();
    submitLogin();
    tap("loginButton");
    advance(50ms);
    EXPECT_EQ(middleOf("spinner"), middleOf("loginButton"));
    EXPECT_FALSE(canTap("txtUsername"));

    // With the answer outstanding, neither another login nor a change of language may start, so
    // one request and English remain.
    for (const char* button : {"loginButton", "playForFunButton", "buttonTh"})
        tap(button);
    advance(1s);
    ASSERT_THAT(logins(), SizeIs(1));
    EXPECT_EQ(Language::langId(), LangId::en);

    logins().back().answer(FakeHttp::envelope({{"errorCode", 104}}));
    tap("okButton");
    EXPECT_FALSE(isShown("spinner"));
    EXPECT_EQ(textOf("loginButton"), "LOG IN");
    EXPECT_TRUE(canTap("txtUsername"));
}

TEST_F(LoginScreen, OffersTheRememberedLoginUntilTheSwitchIsTurnedOff) {
    rememberCarl();
    start();
    EXPECT_EQ(textOf("txtUsername"), "carl");
    EXPECT_EQ(textOf("txtPassword"), "carl's secret");
    EXPECT_EQ(find<VxButton>("rememberLoginBtn").currentFrame(), 1);

    tap("rememberLoginBtn");
    EXPECT_EQ(find<VxButton>("rememberLoginBtn").currentFrame(), 0);
    // Turning the switch off deletes the stored password at once, so the reset after a logout has
    // nothing to fill in again.
    EXPECT_THAT(platform.credentials.secrets, IsEmpty());
    EXPECT_THAT(platform.sound.played, SizeIs(1));
    UILoginScreen::Obj().resetLoginFieldsAfterLogout();
    EXPECT_EQ(textOf("txtPassword"), "");
}

TEST_F(LoginScreen, ASlowKeyringDoesNotGiveOneAccountsPasswordToAnother) {
    rememberCarl();
    // Carl's password arrives only after the name has been changed to ann, and must then be
    // dropped.
    platform.credentials.delay = 5s;
    start();
    type("txtUsername", "ann");
    advance(5s);
    EXPECT_EQ(textOf("txtPassword"), "");
}

TEST_F(LoginScreen, ARefusedTokenIsNotReplacedByTheRememberedMember) {
    rememberCarl();
    authenticationReply = {{"errorCode", 103}};
    options.pageQuery = "token=abcdefgh";
    start();
    advance(1s);
    // Four attempts are made, and the last still does not use the remembered name, so a refused
    // token never turns into carl's login.
    EXPECT_THAT(logins(), SizeIs(4));
    EXPECT_NE(lastLogin("username"), "carl");
}

TEST_F(LoginScreen, TheLastFlagTappedRebuildsTheScreenInItsLanguage) {
    start();
    EXPECT_FALSE(isShown("buttonKm"));
    // English is already in use, so its flag starts no loading.
    tap("buttonEn");
    EXPECT_FALSE(isShown("spinner"));

    // No time passes between the two taps, so both choices are open at once. The later one must
    // win, with one spinner and one screen.
    tap("buttonTh");
    tap("buttonZh");
    EXPECT_EQ(countOf("spinner"), 1);
    advance(100ms);
    EXPECT_EQ(textOf("loginButton"), "登录");
    EXPECT_EQ(platform.store.get(StoreKey::LANG).text(), "zh");
    EXPECT_THAT(findAll("highlight"), ElementsAre(&find("buttonZh/highlight")));
    EXPECT_FALSE(isShown("spinner"));
    EXPECT_THAT(viewsOf<UILoginScreen>(), SizeIs(1));
}

TEST_F(LoginScreen, APressedFlagStaysTheSameFlag) {
    start();
    press("buttonJa");
    // The frame number is the language itself, so a press that moved the frame would show another
    // flag.
    EXPECT_EQ(find<UILanguageButton>("buttonJa").currentFrame(), int(LangId::ja));
}

TEST_F(LoginScreen, WithoutOperatorPagesTheButtonsTakeTheFieldsWidths) {
    options.windowSize = {1280, 720};
    start();
    EXPECT_FALSE(isShown("joinNowLabel"));
    EXPECT_FALSE(isShown("txtForgot"));
    EXPECT_EQ(textOf("versionLabel"), "v1.778_35");
    EXPECT_NEAR(placeOf("playForFunButton").left(), placeOf("usernameBg").left(), 0.01);
    EXPECT_NEAR(placeOf("playForFunButton").right(), placeOf("usernameBg").right(), 0.01);
    // The width is measured after a press, since it has to survive the button's changes of state.
    press("loginButton");
    release();
    EXPECT_NEAR(placeOf("loginButton").right(), placeOf("passwordBg").right(), 0.01);
    EXPECT_NEAR(middleOf("buttonJa").x(), stage().stageWidth() / 2.0, 0.01);
}

TEST_F(LoginScreen, TheLinksOpenTheOperatorsPages) {
    options.pageQuery = "op=1";
    start();
    tap("joinNowLabel");
    // Registration opens in the browser, while the forgotten login opens in a web view inside the
    // client.
    EXPECT_THAT(platform.browser.opened, ElementsAre(hasText("Register")));
    tap("txtForgot");
    EXPECT_THAT(webViews.current()->address(), hasText("ForgotLogin"));
}

TEST_F(LoginScreen, TestersSeeNoLogos) {
    options.pageQuery = "forTester=1";
    start();
    EXPECT_TRUE(isShown("loginButton"));
    EXPECT_FALSE(isShown("gameLogo"));
    EXPECT_FALSE(isShown("zrLogo"));
}

} // namespace
} // namespace vx
