#pragma once

#include "client/widgets/UITableGrid.h"
#include "screens/account/reports/DatedReport.h"
#include "screens/account/reports/ReportRecords.h"

namespace vx {

/// A movement of cash or of the bonus wallet.
class UITransactionRecordRow : public ReportRow {
public:
    UITransactionRecordRow();
    explicit UITransactionRecordRow(UISettings settings);

    void loadFrom(const TransactionRecordData& record);
};

/// A movement of store points.
class UITransactionFPPRecordRow : public ReportRow {
public:
    UITransactionFPPRecordRow();
    explicit UITransactionFPPRecordRow(UISettings settings);

    void loadFrom(const TransactionRecordData& record);
};

/// The movements of one of the player's balances over a period. The screens are hidden while it is open.
class TransactionForm : public DatedReport, public LobbySingleton<TransactionForm> {
public:
    TransactionForm() : DatedReport("lobby_common/UITransactionForm") {}

    void show() override;
    void Close() override;
    /// Empties the report and turns it to one of `TransactionRecordData`'s types.
    void refreshGrid(const QString& reportType);
    const QString& selectedReportType() const { return selectedReportType_; }

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    QString endpoint() const override;
    QJsonObject filters() const override { return {{"cashType", selectedReportType_}}; }
    int showPage(const Json& answer) override;
    void clearGrid() override;
    bool listsPoints() const { return selectedReportType_ == TransactionRecordData::TYPE_FPP; }

    Part<UITransactionRecordRow> transactionTitle;
    Part<UITransactionFPPRecordRow> fppTransactionTitle;
    std::optional<UITableGrid<UITransactionRecordRow>> moneyGrid;
    std::optional<UITableGrid<UITransactionFPPRecordRow>> pointsGrid;
    QString selectedReportType_ = TransactionRecordData::TYPE_CASH;
};

} // namespace vx
