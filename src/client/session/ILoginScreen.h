#pragma once

namespace vx {

class Screen;

/// What the session needs of the login screen. It stands for whichever instance is current, since a change of language
/// rebuilds the screen.
class ILoginScreen {
public:
    virtual ~ILoginScreen() = default;

    /// Builds the screen when there is none.
    virtual Screen& screen() = 0;

    /// Puts the spinner on the login button, unless a spinner runs already.
    virtual void addRealLoginLoadingAnimation() = 0;
    /// Stops the spinners and frees the fields and buttons.
    virtual void OnLoginFailedHandler() = 0;
    /// Logs in as the login button does. What the player typed stays; only empty fields are filled from the cache.
    virtual void retryLogin() = 0;
    virtual void enablePlayForFunButton() = 0;
    virtual void resetLoginFieldsAfterLogout() = 0;
};

} // namespace vx
