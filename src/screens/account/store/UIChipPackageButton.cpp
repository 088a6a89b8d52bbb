/*
 * Builds the row of one package, which the constructor stores because declareParts reads its texts
 * only later.
 */
#include "screens/account/store/UIChipPackageButton.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/widgets/ViewSettings.h"

namespace vx {

UIChipPackageButton::UIChipPackageButton(ChipPackage package)
    : UIHolder(viewSettings("lobby_common/TMobileChipPackageButton")), package(std::move(package)) {}

void UIChipPackageButton::declareParts(PartBinder& parts) {
    parts.show<UISprite>("tourSelectButton_up");
    parts.show<UILabel>("itemDesc")->setText(package.itemDesc);
    // The currency comes from the settings: a price of "10" with the currency "EUR" reads "10
    // EUR".
    parts.show<UILabel>("itemPrice")->setText(package.itemPrice + ' ' + GameSetting::Obj().GameCurrency());
    parts.bind("buyChipButton", buyChipButton);
    buyChipButton->setText(Language::Obj().text("buychips"));
}

} // namespace vx
