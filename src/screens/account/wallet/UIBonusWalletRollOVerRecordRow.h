#pragma once

#include "client/protocol/AccountMessages.h"
#include "client/widgets/ViewSettings.h"
#include "screens/account/StripedRow.h"
#include "screens/account/wallet/RolloverStatus.h"

namespace vx {

/// One bonus in the bonus wallet, or the titles of the columns.
class UIBonusWalletRollOVerRecordRow : public StripedRow {
public:
    explicit UIBonusWalletRollOVerRecordRow(
        UISettings settings = viewSettings("lobby_common/TMobileBonusWalletRollOVerRecordRow"))
        : StripedRow(std::move(settings)) {}

    void loadFrom(const BonusWalletRollOverRecord& record);
    const BonusWalletRollOverRecord& rollover() const { return shown; }
    /// Makes this the header row.
    void showTitles();

    /// It hides by itself after a few seconds.
    void showTooltip();
    void hideTooltip();

    void registerRowClickTap(Signal<UITableRow&>& rowClickTap) override { tapped = &rowClickTap; }

private:
    static constexpr int COLUMN_COUNT = 7;

    void declareParts(PartBinder& parts) override;
    void built() override;
    void fillColumns(const std::array<QString, COLUMN_COUNT>& texts, Rgb color);

    std::array<Part<UILabel>, COLUMN_COUNT> columns;
    Part<UIBonusWalletButton> btnStatus;
    Part<UIClaimPopupButton> claimTooltip;
    Part<UISprite> touchArea;

    BonusWalletRollOverRecord shown;
    std::optional<UIInteractiveObjectSignalSet> touches;
    Signal<UITableRow&>* tapped = nullptr;
    Lifetime tooltipTimer;
};

} // namespace vx
