/*
 * Shows a notice of the player's new level, which closes by either button or by a timer. A notice
 * already open is left alone, so a second call neither changes its text nor extends its time. The
 * texts are filled in before the form appears.
 */
#include "screens/account/profile/LevelChangeForm.h"

#include "client/config/Language.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Clock.h"
#include "engine/base/Globalization.h"
#include "engine/layout/UIImage.h"

namespace vx {

namespace {

constexpr double DARKNESS = 0.8;
constexpr Seconds SHOWN_FOR = 5s;

} // namespace

LevelChangeForm::LevelChangeForm() : ModalForm(viewSettings("lobby_common/TMobileLevelChangeForm", "notify")) {}

void LevelChangeForm::declareParts(PartBinder& parts) {
    parts.show<UIImage>("popupBg");
    parts.show<UIImage>("starSymbol");
    parts.show<UIImage>("titleBg");
    parts.bind("titleLabel", titleLabel);
    parts.bind("dragon", dragon);
    parts.bind("dragonName", dragonName);
    parts.bind("totalFppEarnedLabel", totalFppEarnedLabel);
    parts.bind("okButton", okButton);
    parts.bind("closeButton", closeButton);
}

void LevelChangeForm::built() {
    setName("Level Change");
    titleLabel->setText(Language::Obj().text("levelupgrade"));
    okButton->setText(Language::Obj().text("ok", LetterCase::Upper));
    for (const auto& button : {okButton, closeButton})
        button->clickTap.connect(lifetime(), [this] { Close(); });
    closeWith(*closeButton);
}

// ifShown() gives null when no notice is up, so this can be called at any time and does not build
// a form just to close it.
void LevelChangeForm::CloseAll() {
    if (LevelChangeForm* open = ifShown())
        open->Close();
}

void LevelChangeForm::show(const UserData& player) {
    if (!isClosed())
        return;
    dragon->Refresh(player);
    dragonName->setText(player.vipLevel.levelName);
    totalFppEarnedLabel->setText('+' + Globalization::formatCurrency(player.totalFppEarned));
    showModal(DARKNESS);
    // The timer belongs to this opening: closing by hand after 2 seconds cancels it, so it cannot
    // cut short a notice opened at second 4.
    Clock::Obj().after(whileOpen(), SHOWN_FOR, [this] { Close(); });
}

} // namespace vx
