/*
 * Takes pictures of what a player can meet before and around logging in: loading, failed starts,
 * the login form, dialogs, storage trouble and promotions. Settings that influence the start, such
 * as the deployment, the page query, a file overlay or a damaged store, are made before start.
 * Faults meant to strike a running program are made after it. Where one test shows several
 * dialogs, each is closed before the next is raised.
 */
#include "app/Preloader.h"
#include "app/PreloaderAlertForm.h"
#include "app/PreloaderScreen.h"
#include "client/config/Language.h"
#include "client/widgets/Helpers.h"
#include "engine/base/Text.h"
#include "support/Pictures.h"
#include "support/Screenshots.h"

namespace vx {
namespace {

TEST_F(Screenshots, LoadingScreen) {
    start();
    stage().add<PreloaderScreen>()->changeLoadingText(Language::getPreloaderText("loading"));
    shoot("loading");

    const QString message = fillPlaceholder(Language::getPreloaderText("updateisrequired"), "version", "1.8_35");
    PreloaderAlertForm::getUpdateAlertForm(message, stage(), {})
        ->okButton->setText(Language::getPreloaderText("download"));
    shoot("update-required");
}

TEST_F(Screenshots, LoadingScreenCannotStart) {
    // The urls element is never closed, so this is not well-formed XML.
    options.overlay["setting_35.xml"] = "<Sets>\n  <urls mobileCashier='https://cashier.example/{language}'>\n</Sets>";
    start();
    shoot("cannot-start");
}

TEST_F(Screenshots, LoginAfterRunningOutOfMemory) {
    start();
    // The exception is thrown from a timer callback, so it comes up while advance runs and not at
    // this statement. The failure is then taken out by takeFailures before the picture.
    Clock::Obj().after(lifetime, 0ms, [] { throw std::bad_alloc(); });
    advance(1s);
    takeFailures();
    shoot("out-of-memory");
}

TEST_F(Screenshots, Login) {
    // The hold has to be in place before the login is submitted, otherwise there would be no
    // waiting state to photograph.
    server.http.hold("auth.mas");
    start();
    shoot("login");
    submitLogin();
    advance(1s);
    shoot("login-waiting");
}

TEST_F(Screenshots, SolvarraLogin) {
    options.deployment = {{"lobbyGame", "VTRX"}};
    start();
    shoot("login-solvarra");
}

TEST_F(Screenshots, LoginWithOperatorPages) {
    options.pageQuery = "op=1";
    start();
    tap("rememberLoginBtn");
    type("txtUsername", "meiling88");
    shoot("login-with-links");

    // The tap opens the web view, so webViews.current() may be used only after it.
    tap("txtForgot");
    webViews.current()->loadURL("https://pages.example/next");
    shoot("web-view");
}

TEST_F(Screenshots, Dialogs) {
    start();
    Helpers::PopUpAlert(text("wronglogin"), {.font = MessageFont::Game});
    shoot("alert");
    tap("okButton");
    Helpers::PopUpConfirmation("MOBILE GUEST \n" + text("authenticationfailed") + " (0)\n\n" +
                               text("clickoktologinagain"));
    shoot("confirmation");
    tap("okButton");
    Helpers::PopUpBigAlert("•  " + text("mainternancealert") + "\n\n•  " + text("multilogindetected"));
    shoot("big-alert");
}

TEST_F(Screenshots, StorageAlerts) {
    start();
    // The fault is set once the program is up, so it is the saving of a setting that fails and not
    // the start.
    platform.store.failure = DISK_FULL;
    platform.store.set("musicOn", false);
    shoot("settings-not-saved");
    tap("okButton");
    platform.credentials.hasKeyring = false;
    platform.credentials.write("35/meiling88", "secret");
    // Advancing by nothing lets work that is already due run, without moving the clock.
    advance(0ms);
    shoot("password-not-kept");
}

TEST_F(Screenshots, DamagedSettings) {
    platform.store.damaged = true;
    start();
    shoot("settings-damaged");
}

TEST_F(Screenshots, Promotions) {
    start();
    // Both routes must exist before the banner is requested. The configuration announces three
    // images, and the ".jpg" route answers with the same generated picture.
    server.http.route("config.json", FakeHttp::json(QJsonObject{{"BannerConfig", QJsonObject{{"numberofimage", 3}}}}));
    server.http.route(".jpg", FakeHttp::body(pictureFile({800, 450}, "JPEG", 0x11654E)));
    host().LoadMobileBanner("promo.example", 80, "http://");
    advance(5s);
    shoot("promotions");
}

} // namespace
} // namespace vx
