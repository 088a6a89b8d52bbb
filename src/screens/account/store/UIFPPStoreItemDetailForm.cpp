/*
 * Fills a modal dialog with one store item and the player's points, and sends the purchase when OK
 * is tapped. Show copies the chosen item into the form, then refresh writes the labels from that
 * copy and the current player record. judgePurchase decides twice: in refresh for the caption of
 * the OK button, and in buy for what the tap does. The texts that do not depend on the item are
 * set once, while the form is being built.
 */
#include "screens/account/store/UIFPPStoreItemDetailForm.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/protocol/Requests.h"
#include "client/widgets/Helpers.h"
#include "client/widgets/ViewSettings.h"
#include "screens/account/store/FPPStoreData.h"

namespace vx {

namespace {

constexpr double DARKNESS = 0.1;

constexpr std::pair<const char*, const char*> CAPTIONS[]{
    {"title", "itemdetail"},
    {"itemNameLabel", "itemname"},
    {"fppRequireLabel", "fpprequired"},
    {"restrictLevelLabel", "restrictoflevel"},
    {"valueAmoutLabel", "valueamount"},
    {"expireDateLabel", "rewardexpireddate"},
    {"itemExpiredDateLabel", "itemexpireddate"},
    {"fppPointLabel", "youravailablefpp"},
};

QString valueText(double amount, const UserData& player) {
    const QString value = GameSetting::Obj().GameCurrencySymbol() + numberText(amount);
    return player.needExchangeCurrency() ? value + ' ' + player.getExchangeRateText(amount, false) : value;
}

void refuse(const QString& textKey) {
    Helpers::PopUpAlert(Language::Obj().text(textKey), {.font = MessageFont::Game});
}

} // namespace

UIFPPStoreItemDetailForm::UIFPPStoreItemDetailForm()
    : ModalForm(viewSettings("lobby_common/TMobileFPPItemDetailForm")) {}

void UIFPPStoreItemDetailForm::declareParts(PartBinder& parts) {
    // Neither the background nor the captions change later, so they are shown without a member to
    // hold them.
    parts.show<UISprite>("popupBg");
    for (const auto& [name, key] : CAPTIONS)
        parts.show<UILabel>(name)->setText(Language::Obj().text(key));
    parts.bind("description", description);
    parts.bind("itemNameTxt", itemNameTxt);
    parts.bind("fppRequireTxt", fppRequireTxt);
    parts.bind("restrictLevelTxt", restrictLevelTxt);
    parts.bind("valueAmoutTxt", valueAmoutTxt);
    parts.bind("expireDateTxt", expireDateTxt);
    parts.bind("itemExpiredDateTxt", itemExpiredDateTxt);
    parts.bind("fppPointText", fppPointText);
    parts.bind("limitationLabel", limitationLabel);
    parts.bind("limitationText", limitationText);
    parts.bind("okButton", okButton);
    parts.bind("cancelButton", cancelButton);
}

void UIFPPStoreItemDetailForm::built() {
    const Language& language = Language::Obj();
    description->setText(language.text("needtoupgradelevel"));
    limitationLabel->setText(language.text("limitationperday"));
    cancelButton->setText(language.text("cancel", LetterCase::Upper));
    cancelButton->clickTap.connect(lifetime(), [this] { Close(); });
    closeWith(*cancelButton);
    // Closes before buying, so that a refusal raises its alert after this form has been told to
    // close.
    okButton->clickTap.connect(lifetime(), [this] {
        Close();
        buy();
    });
}

void UIFPPStoreItemDetailForm::Show(const FPPItemStoreData& chosen) {
    // A copy, because later calls of refresh and the tap on OK still need the item after this call
    // has returned.
    item = chosen;
    refresh();
    showModal(DARKNESS);
}

void UIFPPStoreItemDetailForm::refresh() {
    const UserData& player = UserData::player();
    itemNameTxt->setText(item.itemName);
    fppRequireTxt->setText(numberText(item.requiredFpp));
    restrictLevelTxt->setText(item.restrictLevel);
    valueAmoutTxt->setText(valueText(item.valueAmount, player));
    expireDateTxt->setText(item.rewardExpiredTime);
    itemExpiredDateTxt->setText(item.itemExpiredTime);
    fppPointText->setText(numberText(player.totalFrequentPlayerPoint));
    // Written as a fraction: a count of 2 against a limit of 5 gives 2, a slash and 5.
    limitationText->setText(numberText(buyCount(player, item)) + '/' + numberText(item.limitPerDay));

    const bool showsLimit = item.fppType != FPPStoreData::TYPE_AVATAR;
    limitationLabel->setVisible(showsLimit);
    limitationText->setVisible(showsLimit);
    // The text set in built asks for a higher level, so it appears only while the item cannot be
    // bought.
    description->setVisible(!item.isCanBuy);
    // Only NotOffered turns the caption into OK. With too few points or a spent limit the button
    // still offers to buy, and the tap then explains the refusal.
    const bool isOffered = judgePurchase(item, player) != Purchase::NotOffered;
    okButton->setText(Language::Obj().text(isOffered ? "buy" : "ok", LetterCase::Upper));
}

void UIFPPStoreItemDetailForm::buy() const {
    // Judged again at the tap, since the player's record may have changed after refresh wrote the
    // caption.
    switch (judgePurchase(item, UserData::player())) {
    case Purchase::NotOffered:
        // The button read OK, and the form has already closed, so nothing is left to do.
        break;
    case Purchase::TooFewPoints:
        refuse("fppnotenough");
        break;
    case Purchase::LimitReached:
        refuse("limitationreached");
        break;
    case Purchase::Allowed:
        requests::requestBuyFppStoreItem(item.itemId);
        break;
    }
}

} // namespace vx
