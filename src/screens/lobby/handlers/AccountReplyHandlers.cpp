#include "client/protocol/AccountMessages.h"
#include "client/protocol/HttpReplies.h"
#include "client/protocol/Requests.h"
#include "screens/lobby/LobbyAlert.h"
#include "screens/lobby/handlers/LobbyHandlers.h"

namespace vx {

namespace {

constexpr int BONUSES_AFTER_CLAIM = 8;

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
    return status;
}

void handleClaimBonusWalletRollover(UILobbyScreen&, const ClaimBonusWalletRolloverData& claim) {
    if (claim.succeeded)
        requests::requestRefreshBonusWalletRollover(BONUSES_AFTER_CLAIM, 1);
    showLobbyAlert(claim.succeeded ? "claimedsuccess" : "claimedfail");
}

void handleSupportBonusWalletRollover(UILobbyScreen&, const SupportBonusWalletRolloverData& support) {
    if (support.status == SupportBonusWalletRolloverData::SUCCESS)
        showLobbyAlert("confirmsupportclaimbonuswallerrollover");
    else if (support.status == SupportBonusWalletRolloverData::REQUEST_PENDING)
        showLobbyAlert("requestclaimalready");
}

void handleBuyFppStoreItem(UILobbyScreen&, const BuyFppStoreItemData& purchase) {
    if (!purchase.hasContent)
        return;
    Helpers::PopUpAlert(purchaseText(purchase.status), {.font = MessageFont::Game});
}

} // namespace

void answerAccountReplies(UILobbyScreen& lobby) {
    answer(lobby, handleClaimBonusWalletRollover);
    answer(lobby, handleSupportBonusWalletRollover);
    answer(lobby, handleBuyFppStoreItem);
}

} // namespace vx
