/*
 * Forwards the session's login calls to the screen that `UILoginScreen::Obj()` returns. The screen
 * is looked up on each call and not stored, so this object does not hold on to one that has been
 * replaced.
 */
#pragma once

#include "client/session/ILoginScreen.h"
#include "screens/login/UILoginScreen.h"

namespace vx {

/// Passes the session's calls on to whichever login screen is current.
class CurrentLoginScreen final : public ILoginScreen {
public:
    UILoginScreen& screen() override { return UILoginScreen::Obj(); }
    void addRealLoginLoadingAnimation() override { screen().addRealLoginLoadingAnimation(); }
    void OnLoginFailedHandler() override { screen().OnLoginFailedHandler(); }
    void retryLogin() override { screen().retryLogin(); }
    void enablePlayForFunButton() override { screen().playForFunButton->setEnabled(true); }
    void resetLoginFieldsAfterLogout() override { screen().resetLoginFieldsAfterLogout(); }
};

} // namespace vx
