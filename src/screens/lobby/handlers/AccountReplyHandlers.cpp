/*
 * Carries the server's answers on the bonus wallet, the FPP store and the player's record to the
 * account forms. Two ways of reaching a form are used: ifShown() where the answer matters only to
 * a form already on screen, and Obj() for the bonus wallet, whose handlers address the form
 * directly. The lobby itself is not touched.
 */
#include "client/protocol/AccountMessages.h"
#include "client/protocol/HttpReplies.h"
#include "screens/account/profile/PlayerProfileForm.h"
#include "screens/account/store/UIBuyChipPackageForm.h"
#include "screens/account/store/UIFPPStoreForm.h"
#include "screens/account/wallet/UIBonusWalletForm.h"
#include "screens/lobby/LobbyAlert.h"
#include "screens/lobby/handlers/LobbyHandlers.h"

namespace vx {

namespace {

QString purchaseText(const QString& status) {
    const std::pair<QLatin1String, const char*> outcomes[]{
        {FPPItemStoreData::SUCCESS, "buysucess"},
        {FPPItemStoreData::BALANCE_NOT_ENOUGH, "fppnotenough"},
        {FPPItemStoreData::ITEM_NOT_FOUND, "itemnotfound"},
        {FPPItemStoreData::ITEM_ALREADY_EXPIRED, "itemalreadyexpired"},
        {FPPItemStoreData::LIMITATION_REACHED, "limitationreached"},
    };
    for (const auto& [known, key] : outcomes) {
        if (status == known)
            return Language::Obj().text(key);
    }
    // A status outside the table is shown to the player as it came, so a new server status needs a
    // row here to get a translated text.
    return status;
}

void handlePlayerInfo(UILobbyScreen&, const PlayerInfoData& info) {
    if (!info.namesPlayer)
        return;
    // Other handlers of the same record run earlier, because answerLobbyMessages() registers the
    // session and profile subjects before this one.
    if (auto* store = UIFPPStoreForm::ifShown())
        store->refreshCurrentPage();
    if (auto* packages = UIBuyChipPackageForm::ifShown())
        packages->RefreshChipLabel();
}

void handleRefreshBonusWalletRollover(UILobbyScreen&, const RefreshBonusWalletRolloverData& page) {
    if (page.hasContent)
        UIBonusWalletForm::Obj().LoadBonusWallet(page);
}

void handleClaimBonusWalletRollover(UILobbyScreen&, const ClaimBonusWalletRolloverData& claim) {
    // A successful claim makes the listed page out of date, so the first page is requested again.
    // A failed one only raises the alert.
    if (claim.succeeded)
        UIBonusWalletForm::Obj().requestFirstPage();
    showLobbyAlert(claim.succeeded ? "claimedsuccess" : "claimedfail");
}

void handleSupportBonusWalletRollover(UILobbyScreen&, const SupportBonusWalletRolloverData& support) {
    if (support.status == SupportBonusWalletRolloverData::SUCCESS)
        showLobbyAlert("confirmsupportclaimbonuswallerrollover");
    else if (support.status == SupportBonusWalletRolloverData::REQUEST_PENDING)
        showLobbyAlert("requestclaimalready");
    // Runs for every status, also one that raises no alert, so the button does not stay disabled
    // after an answer.
    UIBonusWalletForm::Obj().requestClaimBtn->setEnabled(true);
}

void handleBuyFppStoreItem(UILobbyScreen&, const BuyFppStoreItemData& purchase) {
    if (!purchase.hasContent)
        return;
    Helpers::PopUpAlert(purchaseText(purchase.status), {.font = MessageFont::Game});
    // The balance is taken from any reply with content, whether or not the purchase went through.
    PlayerProfileForm::updateFPPPoint(purchase.fppBalance);
    if (auto* store = UIFPPStoreForm::ifShown())
        store->refresh();
}

} // namespace

void answerAccountReplies(UILobbyScreen& lobby) {
    answer(lobby, handlePlayerInfo);
    answer(lobby, handleRefreshBonusWalletRollover);
    answer(lobby, handleClaimBonusWalletRollover);
    answer(lobby, handleSupportBonusWalletRollover);
    answer(lobby, handleBuyFppStoreItem);
}

} // namespace vx
