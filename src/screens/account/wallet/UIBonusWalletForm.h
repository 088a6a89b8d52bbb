#pragma once

#include "client/session/FullScreenForm.h"
#include "client/widgets/LobbySingleton.h"
#include "client/widgets/PageSelection.h"
#include "client/widgets/UITableGrid.h"
#include "screens/account/wallet/UIBonusWalletRollOVerRecordRow.h"

namespace vx {

/// The player's bonuses, a page at a time, and the claiming of those that are due. The lobby hands it the answers.
class UIBonusWalletForm : public FullScreenForm, public LobbySingleton<UIBonusWalletForm> {
public:
    static constexpr int PAGE_SIZE = RefreshBonusWalletRolloverData::RECORDS_A_PAGE;

    UIBonusWalletForm() : FullScreenForm("lobby_common/TMobileBonusWalletForm", "bonuswallet") {}

    /// Asks support for the rest of the balance. It is disabled until the answer has come.
    Part<VxButton> requestClaimBtn;

    void Show();
    void requestFirstPage() { pageSelection->setCurrentPage(1); }
    void LoadBonusWallet(const RefreshBonusWalletRolloverData& page);
    /// Claims once the player has confirmed, and twice if part of the bonus would be lost.
    void requestClaimBonusRollOver(int rolloverId, double bonusAmount);
    /// Hides every row's tooltip.
    void RefreshGrid();
    void removeAllRows() { grid->removeAll(); }

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void closed() override { clear(); }

    void clear();
    void rowTapped(UIBonusWalletRollOVerRecordRow& row);
    void claimConfirmed(int rolloverId, double bonusAmount);
    void ask(const QString& question, std::function<void()> onYes);

    Part<UIHolder> recordHolder;
    Part<PageSelection> pageSelection;

    std::optional<UITableGrid<UIBonusWalletRollOVerRecordRow>> grid;
};

} // namespace vx
