/*
 * Shows the player's amounts. Refresh writes all three texts whatever the room, and showRoom picks
 * the ones in sight: play money in the free room, otherwise cash and a bonus if there is one.
 * showRoom relies on the hasBonus that Refresh stores, so it has to follow a Refresh for a changed
 * bonus to appear or vanish.
 */
#include "screens/lobby/UILobbyUserBalance.h"

#include "client/config/GameSetting.h"
#include "client/config/IPreloader.h"
#include "client/protocol/LobbyScreenData.h"
#include "client/session/Main.h"
#include "engine/base/Globalization.h"

namespace vx {

void UILobbyUserBalance::declareParts(PartBinder& parts) {
    parts.bind("bonusWalletMoneyLabel", bonusWalletMoneyLabel);
    parts.bind("playMoneyLabel", playMoneyLabel);
    parts.bind("cashLabel", cashLabel);
    parts.bind("refreshFace", refreshFace);
    parts.bind("refreshBalanceButton", refreshBalanceButton);
}

void UILobbyUserBalance::built() {
    // A scale of 1 keeps the amount at its size under a finger.
    cashLabel->setScaleWhenDown(1);
    cashLabel->clickTap.connect(lifetime(), [] {
        // Asked at the tap, so the answer fits the player of that moment; in trial mode the tap
        // does nothing.
        if (!UserData::player().InTrialMode())
            GameSetting::Obj().preloader->OpenCashierWindow();
    });
    refreshBalanceButton->clickTap.connect(lifetime(), [] { Main::Obj().refreshBalance(false); });
}

void UILobbyUserBalance::showLobby(LobbyId lobbyId) {
    refreshFace->jumpToFrame(lobbyFrameOf(lobbyId));
    // The amounts of the Niuniu lobby are the only ones in the plain font.
    const QString font = lobbyId == LobbyId::Niuniu ? Language::VX_MAIN_MEDIUM() : gameFontOf(lobbyId);
    // The cast gives the braced list a single pointer type, without which the loop could not
    // deduce it.
    for (UILabel* amount :
         {static_cast<UILabel*>(cashLabel.get()), playMoneyLabel.get(), bonusWalletMoneyLabel.get()}) {
        amount->setFontName(font);
        shadeForLobby(*amount, lobbyId);
    }
}

void UILobbyUserBalance::Refresh(const UserData& user) {
    hasBonus = user.bonusWallet > 0;
    cashLabel->setText(Globalization::formatCurrency(user.cash));
    playMoneyLabel->setText(Globalization::formatCurrency(user.playMoney));
    bonusWalletMoneyLabel->setText(GameSetting::Obj().GameCurrencySymbol() +
                                   Globalization::formatCurrency(user.bonusWallet));
}

void UILobbyUserBalance::showRoom(const QString& roomId) {
    const bool isFree = roomId == LobbyScreenData::ID_ROOM_FREE();
    playMoneyLabel->setVisible(isFree);
    cashLabel->setVisible(!isFree);
    bonusWalletMoneyLabel->setVisible(!isFree && hasBonus);
}

QRectF UILobbyUserBalance::shownBounds() const {
    // The union is the smallest rectangle around both: 0 to 80 and 90 to 150 give 0 to 150. A
    // hidden bonus claims no space.
    return bonusWalletMoneyLabel->visible() ? cashLabel->bounds() | bonusWalletMoneyLabel->bounds()
                                            : cashLabel->bounds();
}

} // namespace vx
