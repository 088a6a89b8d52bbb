/*
 * Carries a buy-in from the request for its range to the join. initialise opens the form under a
 * spinner and asks for the range; RefreshBuyinRange ends the wait and lets the subclass offer
 * amounts. An amount, typed or chosen, passes through setAmount, which fits it, shows it and
 * reveals the button of the wallet that pays. join sends what setAmount left in chosen, which is
 * empty until the first amount is set.
 */
#include "screens/table/BuyInForm.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/model/UserData.h"
#include "client/protocol/GameScreenData.h"
#include "client/protocol/LobbyScreenData.h"
#include "client/widgets/LoadingAnimation.h"

namespace vx {

namespace {

constexpr double DARKNESS = 0.45;
constexpr double SPINNER_SCALE = 2;

} // namespace

void BuyInForm::declareParts(PartBinder& parts) {
    parts.bind("bg", bg);
    parts.bind("bringMoneyLabel", bringMoneyLabel);
    parts.show<UIImage>("divider");
    parts.show<UIImage>("briAmtBg")->setTouchable(false);
    parts.bind("briAmt", briAmt);
    parts.bind("briGameCurrency", briGameCurrency);
    parts.bind("briAmtExchange", briAmtExchange);
    parts.bind("joinInCashButton", joinInCashButton);
    parts.bind("joinInBonusChipButton", joinInBonusChipButton);
}

void BuyInForm::built() {
    bringMoneyLabel->setText(Language::Obj().text("bringmoneylabel"));

    briAmt->setTouchable(false);
    briAmt->focusOut.connect(lifetime(), [this] { takeTypedAmount(); });
    briAmt->enter.connect(lifetime(), [this] {
        // An amount that had to be fitted is shown first, and the next Enter joins with it.
        const bool stands = takeTypedAmount();
        briAmt->clearFocus();
        if (stands)
            answerKey({.key = Qt::Key_Return});
    });
    for (VxButton* button : {joinInCashButton.get(), joinInBonusChipButton.get()}) {
        // Only setAmount shows a button again, so a visible button means that chosen holds an
        // amount.
        button->setVisible(false);
        button->clickTap.connect(lifetime(), [this, button] { join(*button); });
    }
}

void BuyInForm::initialise(DisplayObjectContainer& screen, GameScreenData& tableData, bool isInGame,
                           double playerChips) {
    gameData = &tableData;
    isRebuy = isInGame;
    chipsOnTable = playerChips;
    showModal(DARKNESS, &screen);

    const auto spinnerPlace = add<Sprite>();
    spinnerPlace->setPosition(waitingPlace());
    LoadingAnimation::showOver(*spinnerPlace, SPINNER_SCALE, awaitingRange);
    // Ends the spinner's lifetime too when the form closes before the range has come.
    whileOpen().onEnd([this] { awaitingRange.end(); });
    gameData->SendRequestBuyinRange();
}

void BuyInForm::RefreshBuyinRange(const BuyinRangeData& range) {
    awaitingRange.end();
    briAmt->setTouchable(true);
    labelCurrencyAndButtons();
    offer(range);
}

QPointF BuyInForm::waitingPlace() const {
    // Halfway between title and buttons: a title that ends at 100 and buttons that start at 300
    // give 200.
    return {bringMoneyLabel->bounds().center().x(),
            (bringMoneyLabel->bounds().bottom() + joinInCashButton->bounds().top()) / 2};
}

QPointF BuyInForm::chooserMiddle() const {
    return {bg->bounds().center().x(), (briAmtExchange->bounds().bottom() + joinInCashButton->bounds().top()) / 2};
}

bool BuyInForm::isPlayMoneyTable() const {
    return LobbyScreenData::isRoomFree(*gameData->table);
}

void BuyInForm::labelCurrencyAndButtons() {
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

// Wallet::None hides both buttons. Enter is then still tied to the cash button, but join turns
// away a button that is not visible.
void BuyInForm::setAmount(double wanted) {
    const Cents amount = allowed(wanted);
    chosen = amount;
    showAmount(amount);
    briAmtExchange->setHtmlText(amount > Cents() ? UserData::player().getExchangeRateText(amount.amount()) : QString());

    const Wallet wallet = walletFor(amount);
    joinInCashButton->setVisible(wallet == Wallet::Cash || wallet == Wallet::PlayMoney);
    joinInBonusChipButton->setVisible(wallet == Wallet::Bonus);
    enterWith(wallet == Wallet::Bonus ? *joinInBonusChipButton : *joinInCashButton);
}

bool BuyInForm::takeTypedAmount() {
    // The input can lose its focus before the range is known or after the form has closed. There
    // is nothing to fit then, and no amount may be set.
    if (!chosen || isClosed())
        return true;
    // Read before setAmount, which overwrites the input through showAmount.
    const double typed = briAmt->numValue();
    setAmount(typed);
    // Compared in whole cents, so a typed 10.004 still stands as 10.00. If allowed turns 500 into
    // 200, the amount does not stand.
    const bool stands = Cents::nearest(typed) == chosen;
    if (!stands && stage())
        correctedInTouch = stage()->touchesBegun();
    return stands;
}

bool BuyInForm::answerKey(const KeyEvent& event) {
    // A key is not the touch that fitted a typed amount: what it joins with has been shown.
    if (event.key != Qt::Key_Escape)
        correctedInTouch = -1;
    return ModalForm::answerKey(event);
}

// The order decides. A rebuy stays with the bonus wallet if the seat was joined with it, and its
// balance is not looked at here. Otherwise bonus money goes first and must cover the whole price:
// for a price of 50, a bonus of 60 pays, while a bonus of 40 leaves it to the cash balance. Play
// money tables skip the bonus on joining.
Wallet BuyInForm::walletFor(Cents price) const {
    const UserData& player = UserData::player();
    const Wallet ordinary = isPlayMoneyTable() ? Wallet::PlayMoney : Wallet::Cash;
    if (price <= Cents())
        return Wallet::None;
    if (isRebuy)
        return gameData->joinInType == Wallet::Bonus ? Wallet::Bonus : ordinary;
    if (!isPlayMoneyTable() && covers(player.bonusWallet, price.amount()))
        return Wallet::Bonus;
    const double balance = isPlayMoneyTable() ? player.playMoney : player.cashInGameCurrency();
    return covers(balance, price.amount()) ? ordinary : Wallet::None;
}

void BuyInForm::join(const VxButton& tapped) {
    // What was typed last, or a change of balance, may call for another wallet than the one that was tapped.
    takeTypedAmount();
    // An amount that had to be fitted to the range is shown before a tap can send it: not the tap that fitted it.
    if (!tapped.visible() || (stage() && correctedInTouch == stage()->touchesBegun()))
        return;
    // walletFor reads joinInType on a rebuy, so a rebuy must leave it as the join set it.
    if (!isRebuy)
        gameData->joinInType = walletFor(chosen.value());
    gameData->SendRequestToJoin(isRebuy, chosen.value().amount());
    OnJoined();
    Close();
}

} // namespace vx
