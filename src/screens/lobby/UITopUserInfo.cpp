/*
 * Shows the player's avatar and nickname and spreads a changed player record. Each refresh() reads
 * the one shared record, updates the panel, raises a VIP alert if the record asks for one, and
 * then updates the open tables. A tap on the avatar leads to the profile form.
 */
#include "screens/lobby/UITopUserInfo.h"

#include "client/config/Language.h"
#include "client/model/UserData.h"
#include "client/session/Director.h"
#include "client/session/IGameScreen.h"
#include "client/widgets/Helpers.h"
#include "engine/base/Text.h"
#include "screens/account/profile/LevelChangeForm.h"
#include "screens/account/profile/PlayerProfileForm.h"
#include "screens/lobby/UILobbyOptionsForm.h"

namespace vx {

void UITopUserInfo::declareParts(PartBinder& parts) {
    parts.bind("avatarLobby", avatarLobby);
    parts.bind("userNameLabel", userNameLabel);
}

void UITopUserInfo::built() {
    setVisible(false);
    avatarLobby->clickTap.connect(lifetime(), [] {
        // The options menu, if open, is closed first so that it does not stay up along with the
        // profile.
        if (auto* menu = UILobbyOptionsForm::ifShown())
            menu->Close();
        PlayerProfileForm::Obj().show();
    });
}

void UITopUserInfo::showLobby(LobbyId lobbyId) {
    // A nickname may be in any script, which only the device's fonts all have. The Chinese game font has them too.
    if (Language::langId() == LangId::zh)
        userNameLabel->setFontName(gameFontOf(lobbyId));
    else
        userNameLabel->textField()->setFont(Language::VX_NATIVEFONT);
    shadeForLobby(*userNameLabel, lobbyId);
}

QRectF UITopUserInfo::shownBounds(const DisplayObject& space) const {
    QRectF name = userNameLabel->boundsIn(space);
    // The label's box can be wider than its text: a box of 200 around a nickname of 120 counts as
    // 120.
    name.setWidth(std::min(name.width(), userNameLabel->textWidth()));
    return avatarLobby->boundsIn(space) | name;
}

void UITopUserInfo::refresh() {
    const UserData& player = UserData::player();
    userNameLabel->setText(player.nickName().toUpper());
    avatarLobby->Refresh(player);
    setVisible(true);

    // Settled once before the loop, so that the alert is raised once however many tables are open.
    // Each table then gets a second call with true when the level has changed.
    const bool levelChanged = announceLevelChange(player);
    for (const auto& table : Director::instance().gameScreens()) {
        table->RefreshUser(false);
        if (levelChanged)
            table->RefreshUser(true);
    }
}

bool UITopUserInfo::announceLevelChange(const UserData& player) {
    // In trial mode the alert status is ignored altogether, and the tables get only the plain
    // refresh.
    if (player.InTrialMode())
        return false;
    if (player.vipAlertStatus == UserData::DOWNGRADE) {
        announceDowngrade(player);
        return true;
    }
    if (player.vipAlertStatus != UserData::UPGRADE)
        return false;
    LevelChangeForm::Obj().show(player);
    return true;
}

void UITopUserInfo::announceDowngrade(const UserData& player) {
    // The status is only read here, so a further refresh can find the same downgrade. While the
    // first alert is open no second one is stacked on it, yet the caller still reports a change to
    // the tables.
    if (const auto open = downgradeAlert.lock(); open && !open->isClosed())
        return;
    downgradeAlert = Helpers::PopUpAlert(
        fillPlaceholder(Language::Obj().text("leveldowngrade"), "vipname", player.vipLevel.levelName));
}

} // namespace vx
