/*
 * Lists the player's bonuses in pages and takes a claim from the tapped row to the server request.
 * Changing the page only sends a request; LoadBonusWallet fills the grid when the answer is handed
 * in. A tap on a claimable row leads through requestClaimBonusRollOver and claimConfirmed, each
 * comparing the bonus with the wallet balance as it stands at that moment. The grid is created in
 * built, so loading, clearing and tapping need that to have run.
 */
#include "screens/account/wallet/UIBonusWalletForm.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/model/UserData.h"
#include "client/protocol/Requests.h"
#include "client/widgets/Helpers.h"
#include "engine/base/Globalization.h"
#include "engine/base/Text.h"

namespace vx {

namespace {

double walletBalance() {
    return UserData::player().bonusWallet;
}

QString moneyText(double amount) {
    return Globalization::formatCurrency(amount) + ' ' + GameSetting::Obj().GameCurrency();
}

bool isOutstanding(const BonusWalletRollOverRecord& rollover) {
    return rollover.status == BonusWalletRollOverRecord::CLAIM || rollover.status == BonusWalletRollOverRecord::OPEN;
}

} // namespace

void UIBonusWalletForm::declareParts(PartBinder& parts) {
    FullScreenForm::declareParts(parts);
    parts.show<UIImage>("reportBackground_body");
    parts.show<UIBonusWalletRollOVerRecordRow>("bonusWalletTitle")->showTitles();
    parts.bind("recordHolder", recordHolder);
    parts.bind("pageSelection", pageSelection);
    parts.bind("requestClaimBtn", requestClaimBtn);
}

void UIBonusWalletForm::built() {
    FullScreenForm::built();
    grid.emplace(*recordHolder, PAGE_SIZE);
    // Rows count from 1 and the grid's items from 0, so a tap on row 1 fetches item 0.
    grid->rowClickTap.connect(lifetime(),
                              [this](const UITableRow& row) { rowTapped(grid->getItemAt(row.rowIndex() - 1)); });

    pageSelection->init(PAGE_SIZE);
    pageSelection->pageChanged.connect(
        lifetime(), [this] { requests::requestRefreshBonusWalletRollover(PAGE_SIZE, pageSelection->CurrentPage()); });

    requestClaimBtn->setText(Language::Obj().text("claimoutstandingbalance"));
    // Disabled before the request goes out, so that a second tap cannot send it twice.
    requestClaimBtn->clickTap.connect(lifetime(), [this] {
        requestClaimBtn->setEnabled(false);
        requests::requestSupportBonusWalletRollover();
    });
    clear();
}

void UIBonusWalletForm::Show() {
    requestFirstPage();
    showFullScreen();
    // Opening the form makes the button usable again, even if an earlier request was never
    // answered.
    requestClaimBtn->setEnabled(true);
}

void UIBonusWalletForm::clear() {
    requestClaimBtn->setVisible(false);
    pageSelection->setVisible(false);
    removeAllRows();
}

void UIBonusWalletForm::LoadBonusWallet(const RefreshBonusWalletRolloverData& page) {
    pageSelection->setTotalItems(page.totalCount);
    pageSelection->setVisible(page.totalCount > 0);
    grid->loadFrom(page.resultList);
    // Offered when this page has rows, none of them is CLAIM or OPEN, and some balance remains.
    // The test for an empty page is needed because none_of is true for an empty list.
    requestClaimBtn->setVisible(!page.resultList.empty() && std::ranges::none_of(page.resultList, isOutstanding) &&
                                walletBalance() != 0);
}

void UIBonusWalletForm::RefreshGrid() {
    for (int index = 0; index < grid->numRows(); ++index)
        grid->getItemAt(index).hideTooltip();
}

void UIBonusWalletForm::rowTapped(UIBonusWalletRollOVerRecordRow& row) {
    // Hides the other rows' tooltips first, so that at most one stays open.
    RefreshGrid();
    const BonusWalletRollOverRecord& rollover = row.rollover();
    if (rollover.status == BonusWalletRollOverRecord::CLAIM)
        requestClaimBonusRollOver(rollover.rolloverId, rollover.bonusAmount);
    else
        row.showTooltip();
}

void UIBonusWalletForm::requestClaimBonusRollOver(int rolloverId, double bonusAmount) {
    const Language& language = Language::Obj();
    if (walletBalance() > 0) {
        // The question names what can really be transferred: with a balance of 30 and a bonus of
        // 50 it says 30.
        const QString amount = moneyText(std::min(walletBalance(), bonusAmount));
        ask(fillPlaceholder(language.text("claimconfirm"), "amount", amount),
            [this, rolloverId, bonusAmount] { claimConfirmed(rolloverId, bonusAmount); });
    } else {
        Helpers::PopUpAlert(language.text("balancebonuswallet"), {.font = MessageFont::Game});
    }
}

void UIBonusWalletForm::claimConfirmed(int rolloverId, double bonusAmount) {
    const auto claim = [rolloverId] { requests::requestClaimBonusWalletRollover(rolloverId); };
    // The balance is read again because it may have changed while the first question was open. A
    // balance of 30 and a bonus of 50 bring a second question naming both amounts; a bonus of 30
    // is claimed straight away.
    if (bonusAmount > walletBalance()) {
        ask(fillPlaceholders(Language::Obj().text("claimconfirmagain"),
                             {{"transferamount", moneyText(walletBalance())}, {"bonusamount", moneyText(bonusAmount)}}),
            claim);
    } else {
        claim();
    }
}

void UIBonusWalletForm::ask(const QString& question, std::function<void()> onYes) {
    // The answer is bound to this form's lifetime, since the first question's action calls back
    // into the form.
    const auto form =
        Helpers::PopUpConfirmation(question, {.onOk = {lifetime(), std::move(onYes)}, .font = MessageFont::Game});
    // Without a dialog there are no buttons to rename.
    if (!form)
        return;
    form->okButton->setText(Language::Obj().text("yes"));
    form->cancelButton->setText(Language::Obj().text("no"));
}

} // namespace vx
