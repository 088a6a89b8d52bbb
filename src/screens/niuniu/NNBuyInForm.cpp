#include "screens/niuniu/NNBuyInForm.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/model/UserData.h"
#include "client/protocol/GameScreenData.h"
#include "client/protocol/LobbyScreenData.h"
#include "client/protocol/TableMessages.h"
#include "client/widgets/LoadingAnimation.h"
#include "client/widgets/StagePlacement.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Globalization.h"

namespace vx {

namespace {

constexpr double DARKNESS = 0.45;
constexpr double SPINNER_SCALE = 2;
constexpr double OPTION_GAP = 50;
constexpr double OPTION_ROW_MARGINS = 110;
/// A short row would otherwise grow taller than the room that it has.
constexpr double LARGEST_OPTION_SCALE = 0.6;

QString captionOf(const BuyInOptions::Option& option) {
    const Language& language = Language::Obj();
    const QString worth =
        option.rounds ? QString::number(*option.rounds) + ' ' + language.text(option.rounds == 1 ? "round" : "rounds")
                      : language.text("max");
    return worth + '\n' + Globalization::formatCurrency(option.amount.amount());
}

} // namespace

NNBuyInForm::NNBuyInForm() : BuyInForm(viewSettings("game_NiuNiu/TMobileBuyinForm")) {}

void NNBuyInForm::declareParts(PartBinder& parts) {
    parts.bind("bg", bg);
    parts.bind("bringMoneyLabel", bringMoneyLabel);
    parts.show<UIImage>("divider");
    parts.show<UIImage>("briAmtBg")->setTouchable(false);
    parts.bind("briAmt", briAmt);
    parts.bind("briGameCurrency", briGameCurrency);
    parts.bind("briAmtExchange", briAmtExchange);
    parts.bind("joinInCashButton", joinInCashButton);
    parts.bind("joinInBonusChipButton", joinInBonusChipButton);
    parts.bind("closeButton", closeButton);
}

void NNBuyInForm::built() {
    Helpers::widenWithStage(*this, *bg, *closeButton);
    bringMoneyLabel->setText(Language::Obj().text("bringmoneylabel"));
    optionRow = add<Sprite>();
    optionRow->setName("options");

    briAmt->setTouchable(false);
    briAmt->focusOut.connect(lifetime(), [this] { takeTypedAmount(); });
    briAmt->enter.connect(lifetime(), [this] { briAmt->clearFocus(); });
    optionButtons.selected.connect(lifetime(), [this](const RadioButton& button) {
        setAmount(options->list().at(button.index()).amount.amount());
    });
    for (VxButton* button : {joinInCashButton.get(), joinInBonusChipButton.get()}) {
        button->setVisible(false);
        button->clickTap.connect(lifetime(), [this, button] { join(*button); });
    }
    closeButton->clickTap.connect(lifetime(), [this] { Close(); });
}

void NNBuyInForm::initialise(DisplayObjectContainer& screen, GameScreenData& tableData, bool isInGame,
                             double playerChips) {
    gameData = &tableData;
    isRebuy = isInGame;
    chipsOnTable = playerChips;
    showModal(DARKNESS, &screen);

    const auto spinnerPlace = add<Sprite>();
    spinnerPlace->setPosition(bg->bounds().center().x(), optionRowMiddle());
    LoadingAnimation::showOver(*spinnerPlace, SPINNER_SCALE, awaitingRange);
    whileOpen().onEnd([this] { awaitingRange.end(); });
    gameData->SendRequestBuyinRange();
}

void NNBuyInForm::RefreshBuyinRange(const BuyinRangeData& range) {
    awaitingRange.end();
    options.emplace(BuyInOptions::Terms{.lowest = range.minBuyInAmount,
                                        .highest = range.maxBuyInAmount,
                                        .extra = isRebuy ? 0 : range.extraBuyInAmount,
                                        .minJoinAmount = gameData->table->tableInfo.minJoinAmount,
                                        .chipsOnTable = chipsOnTable});
    briAmt->setTouchable(true);
    labelCurrencyAndButtons();
    showOptions();
}

bool NNBuyInForm::isPlayMoneyTable() const {
    return LobbyScreenData::isRoomFree(*gameData->table);
}

void NNBuyInForm::labelCurrencyAndButtons() {
    const UserData& player = UserData::player();
    briGameCurrency->setText(GameSetting::Obj().GameCurrencySymbol());
    briGameCurrency->setVisible(!isPlayMoneyTable());
    briAmtExchange->setVisible(!isPlayMoneyTable() && player.needExchangeCurrency() && player.currencyRate != 1);

    const auto caption = [this](const char* joinKey) {
        return Language::Obj().text(isRebuy ? "buyinmore" : joinKey, LetterCase::Upper);
    };
    joinInCashButton->setText(caption(isPlayMoneyTable() ? "joinin" : "joininrealcash"));
    joinInBonusChipButton->setText(caption("joininbonuschip"));
}

void NNBuyInForm::showOptions() {
    optionButtons.removeAllButtonsInGroup();
    for (int index = 0; const BuyInOptions::Option& option : options->list()) {
        const auto button = optionButtons.addNewButtonToGroup(index, RadioGroup::Look::Niuniu);
        button->setText(captionOf(option));
        button->setX(index++ * (button->width() + OPTION_GAP));
        optionRow->addChild(button);
    }
    optionRow->alignPivot();
    optionRow->setScale(
        std::min(LARGEST_OPTION_SCALE, (bg->width() - OPTION_ROW_MARGINS) / optionRow->localBounds().width()));
    optionRow->setPosition(bg->bounds().center().x(), optionRowMiddle());
    optionButtons.selectButtonInGroup(0);
}

double NNBuyInForm::optionRowMiddle() const {
    return (briAmtExchange->bounds().bottom() + joinInCashButton->bounds().top()) / 2;
}

void NNBuyInForm::setAmount(double wanted) {
    amount = options->allowed(wanted);
    briAmt->setText(numberText(amount.amount()));
    briAmtExchange->setHtmlText(amount > Cents() ? UserData::player().getExchangeRateText(amount.amount()) : QString());

    const Wallet wallet = walletFor(amount);
    joinInCashButton->setVisible(wallet == Wallet::Cash || wallet == Wallet::PlayMoney);
    joinInBonusChipButton->setVisible(wallet == Wallet::Bonus);
}

void NNBuyInForm::takeTypedAmount() {
    if (!options || isClosed())
        return;
    setAmount(briAmt->numValue());
    optionButtons.selectButtonInGroup(options->indexOf(amount), false);
}

Wallet NNBuyInForm::walletFor(Cents price) const {
    const UserData& player = UserData::player();
    const Wallet ordinary = isPlayMoneyTable() ? Wallet::PlayMoney : Wallet::Cash;
    if (price <= Cents())
        return Wallet::None;
    if (isRebuy)
        return gameData->joinInType == Wallet::Bonus ? Wallet::Bonus : ordinary;
    if (!isPlayMoneyTable() && covers(player.bonusWallet, price.amount()))
        return Wallet::Bonus;
    const double balance = isPlayMoneyTable() ? player.playMoney : player.cash / player.currencyRate;
    return covers(balance, price.amount()) ? ordinary : Wallet::None;
}

void NNBuyInForm::join(const VxButton& tapped) {
    // What was typed last, or a change of balance, may call for another wallet than the one that was tapped.
    takeTypedAmount();
    if (!tapped.visible())
        return;
    gameData->joinInType = walletFor(amount);
    gameData->SendRequestToJoin(isRebuy, amount.amount());
    OnJoined();
    Close();
}

} // namespace vx
