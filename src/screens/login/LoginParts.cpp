/*
 * Fits the login screen's parts to the actual stage. `declareLoginParts` has to bind them before
 * `arrange` runs, and the steps of `arrange` feed one another. The edition decides which buttons
 * are visible, the backdrop's scale widens the panel and the fields, the fields give the buttons
 * their edges, and the placed logo gives the flags their margin. The texts come last, when the
 * widths they have to fit are settled.
 */
#include "screens/login/LoginParts.h"

#include "client/config/AppVersion.h"
#include "client/config/Deployment.h"
#include "client/config/GameSetting.h"
#include "client/widgets/StagePlacement.h"
#include "engine/platform/DeviceInfo.h"

namespace vx {

namespace {

constexpr double FIELD_GAP = 10;
constexpr double EDGE_MARGIN = 10;
constexpr int CARD_EDITION_LOGO = 0;
constexpr int TILE_EDITION_LOGO = 1;
constexpr double BUTTON_TEXT_INSET = 11;

void inEveryFrame(UILabel& label, const std::function<void()>& change) {
    // Counts down so that the label is left on frame 0, whichever frame it showed before.
    for (int frame = label.totalFrames() - 1; frame >= 0; --frame) {
        label.jumpToFrame(frame);
        change();
    }
}

/// Stretches the button's plate and leaves its letters as they are.
void resizeButton(VxButton& button, double width) {
    inEveryFrame(button, [&] {
        for (const auto& child : button.children()) {
            // For a width of 200, the plate spans all of it and the text runs from 11 to 189.
            const double inset = child.get() == button.textField() ? BUTTON_TEXT_INSET : 0;
            child->setX(inset);
            child->setWidth(width - 2 * inset);
        }
    });
}

// Needs at least one label, since the first one's size is the starting point. The size agreed on
// is read once for each label, before the frames change, and then written to all its frames.
void shareFontSizeInEveryFrame(const std::vector<std::shared_ptr<UILabel>>& labels) {
    shareFontSize(labels, labels.front()->fontSize());
    for (const auto& label : labels)
        inEveryFrame(*label, [&label, size = label->fontSize()] { label->setFontSize(size); });
}

void write(UILabel& label, const QString& font, const QString& text) {
    label.setFontName(font);
    label.useDefaultShadow();
    label.setText(text);
}

} // namespace

void LoginParts::declareLoginParts(PartBinder& parts) {
    parts.bind("loginBackground", loginBackground);
    parts.bind("gameLogo", gameLogo);
    parts.bind("zrLogo", zrLogo);
    parts.bind("panelShadow", panelShadow);
    parts.bind("panelBg", panelBg);
    parts.bind("versionLabel", versionLabel);
    txtUsername.declareParts(parts, "txtUsername", "username");
    txtPassword.declareParts(parts, "txtPassword", "password");
    parts.bind("rememberLoginBtn", rememberLoginBtn);
    parts.bind("txtForgot", txtForgot);
    parts.bind("playForFunButton", playForFunButton);
    parts.bind("joinNowLabel", joinNowLabel);
    parts.bind("loginButton", loginButton);

    // The order here is the order on the stage. Each code names the part and, in lower case, the
    // language: "En" binds "buttonEn" and looks up "en".
    for (const QString code : {"En", "Zh", "Id", "Ja", "Ko", "Th", "Vi"})
        flags.push_back(parts.show<UILanguageButton>("button" + code, Language::getLangIdByLangStr(code.toLower())));
    // Khmer is reached only through the page query or a stored choice.
    parts.show<UILanguageButton>("buttonKm", LangId::km)->setVisible(false);
}

// Meant for one run on freshly bound parts. Several steps add to or multiply the present positions
// and widths, so a second run would move the version label and widen the panel again.
void LoginParts::arrange() {
    showWhatTheEditionOffers();
    placeBackdrop();
    placeFields();
    placeButtons();
    placeFlags();
    writeTexts();
}

void LoginParts::showWhatTheEditionOffers() {
    const GameSetting& setting = GameSetting::Obj();
    // `placeButtons` reads this visibility to choose between two and three buttons, so it has to
    // be settled first.
    joinNowLabel->setVisible(!setting.FOR_EXHIBITION && !setting.pages.GetSignUpUrl().isEmpty());
    txtForgot->setVisible(!setting.FOR_EXHIBITION && !setting.pages.GetForgotLoginUrl().isEmpty());
    gameLogo->setVisible(!setting.FOR_TESTER);
    gameLogo->jumpToFrame(Deployment::Obj().entersSolvarra() ? TILE_EDITION_LOGO : CARD_EDITION_LOGO);
    zrLogo->setVisible(!setting.FOR_TESTER);
}

void LoginParts::placeBackdrop() {
    // The difference from the design size keeps the version label at its distance from the lower
    // right corner: a stage 166 wider than the design moves it 166 to the right.
    const QSizeF extra = QSizeF(DeviceInfo::StageWidth(), DeviceInfo::StageHeight()) - loginBackground->layoutSize();
    versionLabel->setPosition(versionLabel->position() + QPointF(extra.width(), extra.height()));

    Helpers::ScaleToStage(*loginBackground, Stretch::FullScreen);
    loginBackground->setBlendMode(BlendMode::None);

    // Read after the backdrop is scaled, and before the loop changes the panel's width. The shadow
    // gets the same addition and not the same factor, so it keeps its overhang: a panel of 1000 at
    // a scale of 1.2 adds 200 to both.
    const double widening = panelBg->width() * (loginBackground->scaleX() - 1);
    for (const auto& image : {panelShadow, panelBg}) {
        image->setWidth(image->width() + widening);
        Helpers::AlignToStage(*image, HAlign::Center);
    }
    Helpers::AlignToStage(*gameLogo, HAlign::Center);
    Helpers::AlignToStage(*zrLogo, HAlign::Right, {}, {-EDGE_MARGIN, 0});
}

void LoginParts::placeFields() {
    const double width = txtUsername.bounds().width() * loginBackground->scaleX();
    const double middle = DeviceInfo::StageWidth() / 2.0;
    // The fields mirror each other about the middle: on a stage of 1400 with a width of 400, they
    // span 295 to 695 and 705 to 1105.
    txtUsername.place(middle - FIELD_GAP / 2 - width, width);
    txtPassword.place(middle + FIELD_GAP / 2, width);

    rememberLoginBtn->setX(txtUsername.bounds().left());
    // The text's left edge is read again in each frame, so every frame's text ends at the field's
    // right edge.
    inEveryFrame(*rememberLoginBtn,
                 [&] { rememberLoginBtn->setTextWidth(width - rememberLoginBtn->textField()->x()); });
    txtForgot->setX(txtPassword.bounds().left());
    txtForgot->setTextWidth(width);
}

void LoginParts::placeButtons() {
    // Three buttons keep their scaled design width. Without the sign-up button, the other two grow
    // to the width of the fields above them.
    const double width =
        joinNowLabel->visible() ? loginButton->width() * loginBackground->scaleX() : txtUsername.bounds().width();
    for (const auto& button : {playForFunButton, joinNowLabel, loginButton})
        resizeButton(*button, width);
    playForFunButton->setX(txtUsername.bounds().left());
    loginButton->setX(txtPassword.bounds().right() - width);
    Helpers::AlignToStage(*joinNowLabel, HAlign::Center);
}

void LoginParts::placeFlags() {
    // Needs the logo already aligned to the right. On a stage of 1400 with the logo at 1300 and
    // flags 60 wide, the margin is 105 and the span 1130, so the first flag starts at 105 and the
    // last ends at 1295, as far from the right edge.
    const double margin = DeviceInfo::StageWidth() - zrLogo->x() + EDGE_MARGIN / 2;
    const double span = DeviceInfo::StageWidth() - 2 * margin - flags.front()->width();
    // Dividing by one less than the count puts the last flag at the end of the span, and needs at
    // least two flags.
    for (std::size_t index = 0; index < flags.size(); ++index)
        flags[index]->setX(margin + span * double(index) / double(flags.size() - 1));
}

void LoginParts::writeTexts() {
    const Language& language = Language::Obj();
    const QString font = Language::VX_NIUNIU();
    write(*playForFunButton, font, language.text("playforfun", LetterCase::Upper));
    write(*joinNowLabel, font, language.text("signup", LetterCase::Upper));
    write(*loginButton, font, language.text("login", LetterCase::Upper));
    // Sizes are shared only after all three texts are written, since the longest may decide. The
    // two smaller links below form a group of their own.
    shareFontSizeInEveryFrame({playForFunButton, joinNowLabel, loginButton});

    write(*rememberLoginBtn, font, language.text("rememberpassword"));
    write(*txtForgot, font, language.text("forgotlogin"));
    shareFontSizeInEveryFrame({rememberLoginBtn, txtForgot});

    write(*versionLabel, Language::VX_MAIN_MEDIUM(),
          "v" + numberText(AppVersion::APK_VERSION) + "_" + GameSetting::Obj().OP);
}

} // namespace vx
