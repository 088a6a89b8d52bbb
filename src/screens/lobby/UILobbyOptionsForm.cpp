/*
 * Builds the account menu with its texts and tap actions in one go, and fits it to the player at
 * each Show. Show puts it on the top layer, matches the sound switch to the setting, hides the
 * entries that do not apply and closes up the gaps they leave. Close ends the watch on lobby taps
 * and takes the menu off its parent.
 */
#include "screens/lobby/UILobbyOptionsForm.h"

#include "client/config/GameSetting.h"
#include "client/config/IPreloader.h"
#include "client/config/Language.h"
#include "client/config/SoundManager.h"
#include "client/model/UserData.h"
#include "client/session/Director.h"
#include "client/session/ILobby.h"
#include "client/session/Main.h"
#include "client/widgets/ViewSettings.h"
#include "screens/account/reports/TransactionForm.h"

namespace vx {

namespace {

constexpr QPointF CORNER_OFFSET{5, 15};
constexpr double ENTRY_PITCH = 64;

IPreloader& host() {
    return *GameSetting::Obj().preloader;
}

} // namespace

UILobbyOptionsForm::UILobbyOptionsForm() : UIHolder(viewSettings("lobby_common/TMobileLobbyOptionsForm")) {}

void UILobbyOptionsForm::declareParts(PartBinder& parts) {
    parts.bind("background", background);
    parts.bind("popupBg", popupBg);
    parts.bind("title", title);
    parts.show<UIImage>("rule");
    parts.bind("closeButton", closeButton);
    parts.bind("soundButton", soundButton);
    parts.bind("cashierButton", cashierButton);
    parts.bind("depositButton", depositButton);
    parts.bind("fundHistoryButton", fundHistoryButton);
    parts.bind("transactionButton", transactionButton);
    parts.bind("logoutButton", logoutButton);
}

void UILobbyOptionsForm::built() {
    title->setText(Language::Obj().text("account", LetterCase::Upper));
    background->setTouchable(false);
    closeButton->clickTap.connect(lifetime(), [this] { Close(); });
    closeWith(*closeButton);

    // The switch's frames are its two positions, which a press must not change.
    soundButton->RemoveEvent();
    soundButton->setScaleWhenDown(soundButton->scaleWhenDown());
    soundButton->setHasClickTapSound(true);

    setUp(*soundButton, "sound", [this] { setSound(!SoundManager::soundOn()); });
    setUp(*cashierButton, "fundtransfer", [] { host().OpenCashierWindow(); });
    setUp(*depositButton, "deposit", [] { host().OpenDepositWindow(); });
    setUp(*fundHistoryButton, "cashierhistory", [] { host().OpenCashierHistoryWindow(); });
    setUp(*transactionButton, "transaction", [] { TransactionForm::Obj().show(); });
    setUp(*logoutButton, "logout", [this] { logOut(); });
    shareFontSize(entries(), soundButton->fontSize());

    // Under the tester setting the four money entries are disabled, not hidden. Show decides on
    // their visibility separately.
    for (const auto& button : {cashierButton, depositButton, fundHistoryButton, transactionButton})
        button->setEnabled(!GameSetting::Obj().FOR_TESTER);
    Helpers::AlignToStage(*this, HAlign::Right, VAlign::Top, CORNER_OFFSET);
}

void UILobbyOptionsForm::setUp(VxButton& button, const QString& textKey, std::function<void()> action) {
    button.setText(Language::Obj().text(textKey, LetterCase::Upper));
    button.useDefaultShadow();
    if (action)
        button.clickTap.connect(lifetime(), std::move(action));
}

// The order is that of the stack from top to bottom. stackEntries starts at the sound switch and
// measures the panel by the logout button, so these two have to stay first and last.
std::vector<std::shared_ptr<UILabel>> UILobbyOptionsForm::entries() const {
    return {soundButton, cashierButton, depositButton, fundHistoryButton, transactionButton, logoutButton};
}

void UILobbyOptionsForm::Show() {
    Director::instance().TopLayer().addChild(shared(this));
    // Brings the switch's frame in line with the stored setting. setSound also plays the click, so
    // each Show does too.
    setSound(SoundManager::soundOn());
    // A second Show of an open menu finds whileOpen in use and adds no second handler. Close ends
    // it, so the next Show connects again.
    if (auto* lobby = Runtime::find<ILobby>(); lobby && !whileOpen.isInUse())
        lobby->addBackgroundClickHandler(whileOpen, [this] { Close(); });

    const bool isMember = !UserData::player().InTrialMode();
    const PageAddresses& pages = GameSetting::Obj().pages;
    // An empty page address hides its entry, even for a member.
    cashierButton->setVisible(isMember && !pages.GetCashierUrl().isEmpty());
    depositButton->setVisible(isMember && !pages.GetDepositUrl().isEmpty());
    fundHistoryButton->setVisible(isMember && !pages.GetCashierHistoryUrl().isEmpty());
    transactionButton->setVisible(isMember);
    stackEntries();
}

void UILobbyOptionsForm::stackEntries() {
    // The panels change by as much as the logout button moves. With the sound switch at 100 and
    // all six entries shown, logout stands at 100 + 5 * 64 = 420; with two hidden it moves to 292,
    // and both panels lose 128. As the old place is read anew at each call, a second call with the
    // same entries adds 0.
    const double lastBefore = logoutButton->y();
    double y = soundButton->y();
    for (const auto& entry : entries()) {
        // A hidden entry gets a place too but does not advance y, so the next one lands on the
        // same spot.
        entry->setY(y);
        if (entry->visible())
            y += ENTRY_PITCH;
    }
    const double growth = logoutButton->y() - lastBefore;
    popupBg->setHeight(popupBg->height() + growth);
    background->setHeight(background->height() + growth);
}

void UILobbyOptionsForm::Close() {
    whileOpen.end();
    removeFromParent();
}

void UILobbyOptionsForm::setSound(bool on) {
    SoundManager::setSoundOn(on);
    soundButton->jumpToFrame(on ? SOUND_ON : SOUND_OFF);
    SoundManager::Play(SoundManager::SND_MOUSE_CLICK);
}

void UILobbyOptionsForm::logOut() {
    Close();
    Main::Obj().Logout();
}

} // namespace vx
