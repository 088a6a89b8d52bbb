/*
 * Shows the current player's record in the top layer, reading it afresh at each refresh and
 * keeping no copy. Opening registers a handler for taps on the lobby's background, which lives
 * until the profile closes. The avatar and the note icon both open the picker for nickname and
 * avatar.
 */
#include "screens/account/profile/PlayerProfileForm.h"

#include "client/config/Language.h"
#include "client/model/ReferenceData.h"
#include "client/session/ILobby.h"
#include "client/widgets/DisplayLayers.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Text.h"
#include "screens/account/profile/SelectNicknameAvatarForm.h"

namespace vx {

namespace {

constexpr QPointF CORNER{10, 14};

} // namespace

PlayerProfileForm::PlayerProfileForm() : UISprite(viewSettings("lobby_common/UIPlayerProfileForm")) {}

void PlayerProfileForm::declareParts(PartBinder& parts) {
    parts.bind("title", title);
    parts.bind("closeButton", closeButton);
    parts.bind("CurrentAvatar", CurrentAvatar);
    parts.bind("noteIcon", noteIcon);
    parts.bind("nameTxt", nameTxt);
    parts.bind("vipButton", vipButton);
    parts.bind("levelLabel", levelLabel);
    parts.bind("vipLabel", vipLabel);
    parts.bind("levelProgressBar", levelProgressBar);
    parts.bind("levelNoteTxt", levelNoteTxt);
}

void PlayerProfileForm::built() {
    setPosition(CORNER);
    title->setText(Language::Obj().text("playerinfo"));
    closeButton->clickTap.connect(lifetime(), [this] { close(); });
    closeWith(*closeButton);

    // The avatar index is read at the tap, not when the form is built, so the picker starts from
    // the player's present avatar.
    const auto openPicker = [] { SelectNicknameAvatarForm::Obj().show(UserData::player().avatarIndex); };
    CurrentAvatar->clickTap.connect(lifetime(), openPicker);
    noteIcon->clickTap.connect(lifetime(), openPicker);
}

void PlayerProfileForm::show() {
    refresh();
    DisplayLayers::Obj().topLayer().addChild(shared(this));
    // Showing the profile while it is already open would otherwise leave two handlers; ending the
    // lifetime drops the old one and readies it for the new.
    whileOpen.end();
    Runtime::get<ILobby>().addBackgroundClickHandler(whileOpen, [this] { close(); });
}

void PlayerProfileForm::close() {
    whileOpen.end();
    removeFromParent();
}

void PlayerProfileForm::refresh() {
    const UserData& player = UserData::player();
    const auto& config = ReferenceData::Obj().systemConfig;
    const double points = player.totalMonthlyVipPoint;
    // Until the system configuration is there, the requirement counts as 0, so the label reads as
    // points out of 0 and no points are missing.
    const double needed = config ? config->getNextLevelRequiredPoint(player.vipLevel.id) : 0;

    nameTxt->setText(player.nickName().toUpper());
    levelLabel->setText(player.vipLevel.levelName.toUpper());
    vipLabel->setText(numberText(points) + " / " + numberText(needed));
    const Language& language = Language::Obj();
    // The missing points never fall below zero: 350 of 500 leaves 150, while 520 of 500 leaves 0.
    // They are rounded to a whole number before the language picks the wording for the count.
    levelNoteTxt->setText(
        fillPlaceholders(language.text("levelnotetxt"),
                         {{"points", language.counted("morepointcount", std::round(std::max(0.0, needed - points)))},
                          {"days", language.counted("daycount", player.remainEarnDaysForUpgrade)}}));
    vipButton->Refresh(player);
    levelProgressBar->Refresh();
    CurrentAvatar->Refresh(player);
}

// A balance that is negative, infinite or not a number is ignored, and the player keeps the points
// held before. Zero is accepted, since a purchase may use up everything.
void PlayerProfileForm::updateFPPPoint(double balance) {
    if (std::isfinite(balance) && balance >= 0)
        UserData::player().totalFrequentPlayerPoint = balance;
}

} // namespace vx
