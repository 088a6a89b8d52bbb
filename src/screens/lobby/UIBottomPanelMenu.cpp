/*
 * Sets up the lobby's bottom bar and spreads its visible buttons evenly across it. built gives the
 * buttons their captions and actions once, and showLobby changes their skin and font for a game.
 * Both the skin change and later updates end in refresh, which decides what is visible before it
 * lays the bar out.
 */
#include "screens/lobby/UIBottomPanelMenu.h"

#include "client/config/GameSetting.h"
#include "client/config/IPreloader.h"
#include "client/config/Language.h"
#include "client/model/UserData.h"
#include "client/widgets/Helpers.h"
#include "screens/account/ShareForm.h"
#include "screens/account/reports/HistoryForm.h"
#include "screens/lobby/UILobbyOptionsForm.h"
#include "screens/niuniu/GameGuide.h"

namespace vx {

namespace {

constexpr double BAR_EDGES = 2;

void showPromotions() {
    const GameSetting& setting = GameSetting::Obj();
    const AuthenticateConfigData& server = setting.authenticateConfigData;
    setting.preloader->LoadMobileBanner(server.selectedDomain(), server.selectedHttpPort(), server.selectedProtocol());
}

} // namespace

void UIBottomPanelMenu::declareParts(PartBinder& parts) {
    parts.bind("bg", bg);
    parts.bind("historyButton", historyButton);
    parts.bind("chatBtn", chatBtn);
    parts.bind("promotionBtn", promotionBtn);
    parts.bind("shareBtn", shareBtn);
    parts.bind("gameRule", gameRule);
    parts.bind("fundTransferBtn", fundTransferBtn);
    parts.bind("settingButton", settingButton);
}

void UIBottomPanelMenu::built() {
    // The bar gets its width here, before refresh divides that width among the buttons.
    Helpers::ScaleToStage(*bg, Stretch::Horizontal);
    // Only the buttons take taps, not the bar behind them.
    bg->setTouchable(false);

    setUp(*historyButton, "history", [] { HistoryForm::Obj().show(); });
    setUp(*chatBtn, "contactus", [] { GameSetting::Obj().preloader->OpenContactUsWindow(); });
    setUp(*promotionBtn, "promotions", showPromotions);
    setUp(*shareBtn, "sharefriends", [] { ShareForm::Obj().show(); });
    setUp(*gameRule, "gamerule", [] { GameGuide::Obj().show(); });
    setUp(*fundTransferBtn, "funds", [] { GameSetting::Obj().preloader->OpenFundTransferWindow("", 0, 0); });
    setUp(*settingButton, "settings", [] { UILobbyOptionsForm::Obj().Show(); });
}

void UIBottomPanelMenu::setUp(VxButton& button, const QString& textKey, std::function<void()> action) {
    button.setText(Language::Obj().text(textKey));
    // An empty action leaves the button with a caption and no handler.
    if (action)
        button.clickTap.connect(lifetime(), std::move(action));
}

// The order here is the order on the bar from left to right, since refresh places the buttons as
// they come.
std::array<UIBottomPanelMenu::MenuButton*, 7> UIBottomPanelMenu::buttons() const {
    return {historyButton.get(), chatBtn.get(),         promotionBtn.get(), shareBtn.get(),
            gameRule.get(),      fundTransferBtn.get(), settingButton.get()};
}

void UIBottomPanelMenu::showLobby(LobbyId lobbyId) {
    // Stored before refresh, which reads it to decide on the game rules button and has no
    // parameter for it.
    lobby = lobbyId;
    bg->jumpToFrame(lobbyFrameOf(lobbyId));
    for (MenuButton* button : buttons()) {
        button->jumpToFrame(lobbyFrameOf(lobbyId));
        button->setFontName(gameFontOf(lobbyId));
        button->setTfFilterFactory({});
    }
    refresh();
}

void UIBottomPanelMenu::refresh() {
    const GameSetting& setting = GameSetting::Obj();
    historyButton->setVisible(!UserData::player().InTrialMode());
    chatBtn->setVisible(!setting.pages.GetContactUsUrl().isEmpty());
    shareBtn->setVisible(setting.OP == setting.authenticateConfigData.Z41operatorCode);
    gameRule->setVisible(lobby != LobbyId::Solvarra);
    fundTransferBtn->setVisible(Helpers::fundTransferAvailable());

    // Must follow the visibility changes above: hidden buttons are left out, and the others share
    // their space.
    std::vector<VxButton*> shown;
    std::ranges::copy_if(buttons(), std::back_inserter(shown), &VxButton::visible);
    // A bar 702 wide with 7 buttons shown gives each a share of 100; with 5 shown it is 140. The
    // promotions and settings buttons are not hidden by this method, so the division does not
    // count on the optional ones.
    const double share = (bg->width() - BAR_EDGES) / double(shown.size());
    // A button's x is the middle of its share, so with a share of 100 the buttons stand at 50,
    // 150, 250 and so on.
    double x = share / 2;
    for (const auto& button : shown) {
        button->setTextWidth(share);
        // Relative to the button's middle: a text 100 wide starts at -50 and so fills the share
        // exactly.
        button->textField()->setX(-share / 2);
        // No taller than the bar, which would let a button take the taps on the bottom of the list and the rooms.
        button->setHitArea(share, barHeight());
        button->setX(x);
        x += share;
    }
}

} // namespace vx
