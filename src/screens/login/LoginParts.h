#pragma once

#include "screens/login/LoginField.h"
#include "screens/login/UILanguageButton.h"

namespace vx {

/// The skin parts of the login screen, with their texts and their places on a stage of any width.
/// What they do when touched is the screen's business.
class LoginParts {
public:
    LoginField txtUsername;
    LoginField txtPassword;
    Part<VxButton> rememberLoginBtn;
    Part<VxButton> txtForgot;
    Part<VxButton> playForFunButton;
    Part<VxButton> joinNowLabel;
    Part<VxButton> loginButton;
    /// The flags on offer, from left to right.
    std::vector<std::shared_ptr<UILanguageButton>> flags;

protected:
    void declareLoginParts(PartBinder& parts);
    void arrange();

private:
    void showWhatTheEditionOffers();
    void placeBackdrop();
    void placeFields();
    void placeButtons();
    void placeFlags();
    void writeTexts();

    Part<UISprite> loginBackground;
    /// A frame for each edition.
    Part<UIImageClip> gameLogo;
    Part<UIImage> zrLogo;
    Part<UIImage> panelShadow;
    Part<UIImage> panelBg;
    Part<UILabel> versionLabel;
};

} // namespace vx
