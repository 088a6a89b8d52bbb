#pragma once

#include "client/widgets/UITableGrid.h"
#include "screens/account/reports/DatedReport.h"
#include "screens/account/reports/ReportRecords.h"

namespace vx {

class UIHistoryRecordRow : public ReportRow {
public:
    UIHistoryRecordRow();
    explicit UIHistoryRecordRow(UISettings settings);

    void loadFrom(const GameHistoryRecord& record);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    Part<VxButton> detail;
    Lifetime showing;
};

/// The player's finished games over a period, with the period's total. Each row leads to its game's detail.
class HistoryForm : public DatedReport, public LobbySingleton<HistoryForm> {
public:
    HistoryForm();

    void show() override;

    /// A game's code, or "ALL". Either filter empties the report.
    const QString& selectedGame() const { return selectedGame_; }
    void setSelectedGame(const QString& gameCode);
    const QString& selectedReportType() const { return selectedReportType_; }
    void setSelectedReportType(const QString& gameType);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    QString endpoint() const override;
    QJsonObject filters() const override;
    int showPage(const Json& answer) override;
    void clearGrid() override { historyGrid.value().removeAll(); }
    void showTotal(double total);

    Part<UIHistoryRecordRow> historyTitle;
    std::optional<UITableGrid<UIHistoryRecordRow>> historyGrid;
    QString selectedGame_;
    QString selectedReportType_ = "Cash";
};

} // namespace vx
