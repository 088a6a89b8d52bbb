/*
 * Wires the login form and carries a login from the tap to the session. A tap or Enter starts a
 * short delay, after which the fields are checked, the spinner goes up, the fields are locked and
 * the input goes to Main. isLoggingIn then bars a second login, a play for fun and a change of
 * language until OnLoginFailedHandler clears it, which entering and leaving the screen also do.
 * Each pending job hangs on its own Lifetime, and ending that Lifetime calls the job off.
 */
#include "screens/login/UILoginScreen.h"

#include "client/config/GameSetting.h"
#include "client/config/IPreloader.h"
#include "client/session/Director.h"
#include "client/session/ILobby.h"
#include "client/session/Main.h"
#include "client/session/RememberedLogin.h"
#include "client/widgets/Helpers.h"
#include "client/widgets/LoadingAnimation.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Clock.h"
#include "engine/base/Debug.h"
#include "engine/base/Runtime.h"
#include "engine/platform/LocalStore.h"
#include "engine/render/RenderEngine.h"

namespace vx {

namespace {

constexpr Milliseconds LOGIN_CHECK_DELAY = 50ms;
constexpr Milliseconds REBUILD_DELAY = 100ms;

void alert(const QString& textKey) {
    Helpers::PopUpAlert(Language::Obj().text(textKey), {.font = MessageFont::Game});
}

void showLettering(VxButton& button, bool shown) {
    button.textField()->setVisible(shown);
}

// The old instance has to go before Obj() is called, or Obj() would hand back the screen that
// still shows the old texts.
void rebuildInNewLanguage() {
    UILoginScreen::DestroyInstance();
    UILoginScreen::DestroyOthers();
    Director::instance().replace(UILoginScreen::Obj());
}

} // namespace

UILoginScreen& UILoginScreen::Obj() {
    return Runtime::get<UILoginScreen>();
}

bool UILoginScreen::IsCreated() {
    return Runtime::find<UILoginScreen>() != nullptr;
}

void UILoginScreen::DestroyInstance() {
    if (auto* screen = Runtime::find<UILoginScreen>()) {
        screen->exit();
        screen->removeFromParent();
        Runtime::drop<UILoginScreen>();
    }
}

void UILoginScreen::DestroyOthers() {
    if (auto* lobby = Runtime::find<ILobby>())
        lobby->DestroyInstance();
}

UILoginScreen::UILoginScreen() : ShareScreenHandler(viewSettings("preloader/TMobileLoginScreen")) {}

void UILoginScreen::declareParts(PartBinder& parts) {
    declareLoginParts(parts);
}

void UILoginScreen::built() {
    arrange();
    wireFields();
    wireRememberMe();
    loginButton->clickTap.connect(lifetime(), [this] { onUserTappedCheckInputAndLogin(); });
    enterWith(*loginButton);
    playForFunButton->clickTap.connect(lifetime(), [this] { playForFun(); });
    txtForgot->clickTap.connect(lifetime(), [] { GameSetting::Obj().preloader->OpenForgotLoginWindow(); });
    joinNowLabel->clickTap.connect(lifetime(), [] { GameSetting::Obj().preloader->OpenSignUpWindow(); });
    for (const auto& flag : flags)
        flag->clickTap.connect(lifetime(), [this, tapped = flag.get()] { changeLanguage(*tapped); });
}

void UILoginScreen::wireFields() {
    // setUp comes first for both fields, before their enter signals are connected below.
    txtUsername.setUp(lifetime());
    txtPassword.setUp(lifetime());
    txtPassword->setDisplayAsPassword(true);
    txtUsername->enter.connect(lifetime(), [this] { txtPassword->setFocus(); });
    txtPassword->enter.connect(lifetime(), [this] {
        txtPassword->clearFocus();
        onUserTappedCheckInputAndLogin();
    });
}

void UILoginScreen::wireRememberMe() {
    const auto show = [this] { rememberLoginBtn->jumpToFrame(RememberedLogin::isOn() ? 1 : 0); };
    // Without a stored choice, as on a first start, remember-me is written as off, so the frame
    // shown below matches a stored value.
    if (!LocalStore::Obj().get(StoreKey::REMEMBER_LOGIN).exists())
        RememberedLogin::setOn(false);
    show();

    // The frames are off and on, so the button's own press feedback has to go.
    rememberLoginBtn->RemoveEvent();
    rememberLoginBtn->setHasClickTapSound(true);
    // The lambda takes its own copy of show, because the local one is gone by the time of a tap.
    rememberLoginBtn->clickTap.connect(lifetime(), [show] {
        RememberedLogin::setOn(!RememberedLogin::isOn());
        show();
    });
}

void UILoginScreen::enter() {
    // Its pictures go a while after the lobby has taken its place, and come back before the screen is drawn again.
    RenderEngine::Obj().prepareToDraw(settings().textureSource.atlas);
    ShareScreenHandler::enter();
    languageChange.end();
    // This also resets the spinner and the locked fields, so the screen comes up ready for input.
    retrieveUsernamePasswordFromCache();
}

// Calls off whatever is still pending, so that no delayed check, late password or language rebuild
// reaches a screen that has been left. OnLoginFailedHandler serves here as a plain reset; no login
// need have failed.
void UILoginScreen::exit() {
    RenderEngine::Obj().letGoWhenUnseen(settings().textureSource.atlas);
    ShareScreenHandler::exit();
    languageChange.end();
    loginCheck.end();
    passwordRequest.end();
    OnLoginFailedHandler();
}

void UILoginScreen::onUserTappedCheckInputAndLogin() {
    // Ending the earlier wait makes the last request count: taps at 0 and 30 ms give one check, at
    // 80 ms.
    loginCheck.end();
    Clock::Obj().after(loginCheck, LOGIN_CHECK_DELAY, [this] { checkInputAndLogin(); });
}

void UILoginScreen::checkInputAndLogin() {
    // Tested when the delay is over and not at the tap, since a login or a play for fun may have
    // begun in between.
    if (isLoggingIn)
        return;
    // The user name is checked first, so with both fields empty only its alert appears. A password
    // typed without a name is cleared too.
    if (txtUsername.isEmpty()) {
        txtUsername->setText({});
        txtPassword->setText({});
        alert("enterusername");
        return;
    }
    if (txtPassword.isEmpty()) {
        alert("enterpassword");
        return;
    }

    const QString& operatorCode = GameSetting::Obj().OP;
    if (Debug::DEBUG())
        Debug::log("Logging in " + txtUsername->text() + " with operator " + operatorCode);
    showSpinnerOn(*loginButton);
    setFieldsTouchable(false);
    Main::Obj().UserLogin(txtUsername->text(), txtPassword->text(), operatorCode);
}

void UILoginScreen::playForFun() {
    if (isLoggingIn)
        return;
    // Unlike a login, this leaves the fields touchable and needs nothing in them.
    showSpinnerOn(*playForFunButton);
    Main::Obj().MobilePlayForFun();
}

void UILoginScreen::retryLogin() {
    // The reset has to come first: while isLoggingIn is set, checkInputAndLogin would return
    // without logging in.
    OnLoginFailedHandler();
    if (txtUsername.isEmpty())
        txtUsername->setText(RememberedLogin::userName());
    offerRememberedPassword();
    onUserTappedCheckInputAndLogin();
}

void UILoginScreen::addRealLoginLoadingAnimation() {
    if (!isLoggingIn)
        showSpinnerOn(*loginButton);
}

void UILoginScreen::showSpinnerOn(VxButton& button) {
    // The flag and the spinner go together. Whoever calls this must see to it that
    // OnLoginFailedHandler runs in the end, or the form stays barred.
    isLoggingIn = true;
    showLettering(button, false);
    LoadingAnimation::showOver(button, LoadingAnimation::BUTTON_SCALE, loginSpinner);
}

// Puts the form back as it was before a login. Both buttons get their lettering back, because it
// is not recorded which one carried the spinner. Calling it with no login under way does no harm,
// and several callers rely on that.
void UILoginScreen::OnLoginFailedHandler() {
    isLoggingIn = false;
    loginSpinner.end();
    showLettering(*loginButton, true);
    showLettering(*playForFunButton, true);
    setFieldsTouchable(true);
}

void UILoginScreen::setFieldsTouchable(bool touchable) {
    txtUsername->setTouchable(touchable);
    txtPassword->setTouchable(touchable);
}

void UILoginScreen::retrieveUsernamePasswordFromCache() {
    OnLoginFailedHandler();
    const QString remembered = RememberedLogin::userName();
    // A password typed for another name must not stay beside the remembered one. When the names
    // agree, or none is remembered, both fields keep what they hold.
    if (!remembered.isEmpty() && remembered != txtUsername->text()) {
        txtUsername->setText(remembered);
        txtPassword->setText({});
    }
    offerRememberedPassword();
}

void UILoginScreen::offerRememberedPassword() {
    // Only the latest request may fill the field, so an earlier one that is still waiting is
    // dropped.
    passwordRequest.end();
    RememberedLogin::readPassword(passwordRequest, [this](const QString& password) {
        // The keyring may take its time, and the player may have begun to type.
        if (txtPassword.isEmpty() && txtUsername->text() == RememberedLogin::userName())
            txtPassword->setText(password);
    });
}

void UILoginScreen::resetLoginFieldsAfterLogout() {
    if (!RememberedLogin::isOn())
        txtPassword->setText({});
    // A session that is lost before the lobby appears ends with this screen still on top, so it is not entered again.
    OnLoginFailedHandler();
}

void UILoginScreen::changeLanguage(const UILanguageButton& flag) {
    if (isLoggingIn || flag.langId() == Language::langId())
        return;
    // One Lifetime carries the spinner, the switch and the delayed rebuild, so a tap on another
    // flag replaces the whole change that was under way.
    languageChange.end();
    LoadingAnimation::showOver(flag, 1, languageChange);
    // Switched before it is stored, so that a failure to store it is told in the language just chosen.
    Language::Obj().setLang(flag.langId(), languageChange,
                            [this] { Clock::Obj().after(languageChange, REBUILD_DELAY, rebuildInNewLanguage); });
    LocalStore::Obj().set(StoreKey::LANG, Language::getLangStrByLangId(flag.langId()));
}

} // namespace vx
