#pragma once

#include "client/session/ShareScreenHandler.h"
#include "client/widgets/FormKeys.h"
#include "screens/login/LoginParts.h"

namespace vx {

/// The first screen, and the one to which a lost session returns. It checks what the player typed and hands the login
/// to `Main`, which talks to the server and tells it of a failure. A change of language builds it anew. Enter logs in
/// wherever the player clicked last; only in the user-name field does it lead on to the password.
class UILoginScreen : public ShareScreenHandler, public LoginParts, public FormKeys {
public:
    static UILoginScreen& Obj();
    static bool IsCreated();
    /// Leaves it to the next `Director::replace` to take the old screen off the stack.
    static void DestroyInstance();
    /// Drops the lobby with all its forms.
    static void DestroyOthers();

    UILoginScreen();

    void enter() override;
    void exit() override;

    /// Logs in from the fields after a short while, once however often it is asked for until then.
    void onUserTappedCheckInputAndLogin();
    /// The same after a refusal that may pass. What the player typed stays; only empty fields are filled from the
    /// cache.
    void retryLogin();

    /// Puts the spinner on the login button, unless a login is under way.
    void addRealLoginLoadingAnimation();
    void OnLoginFailedHandler();

    /// Shows the last member's user name and, with remember-me on, the password once the keyring has given it.
    void retrieveUsernamePasswordFromCache();
    void resetLoginFieldsAfterLogout();

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void wireFields();
    void wireRememberMe();

    void checkInputAndLogin();
    void playForFun();
    void showSpinnerOn(VxButton& button);
    void setFieldsTouchable(bool touchable);
    void offerRememberedPassword();
    void changeLanguage(const UILanguageButton& flag);

    bool isLoggingIn = false;
    Lifetime loginSpinner;
    Lifetime loginCheck;
    Lifetime passwordRequest;
    Lifetime languageChange;
};

} // namespace vx
