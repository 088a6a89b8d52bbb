#pragma once

#include "client/widgets/ModalForm.h"
#include "client/widgets/PageSelection.h"
#include "screens/account/StripedRow.h"

namespace vx {

/// A row of a report, or its header: labels side by side, spread over whatever width the stage gives the report.
class ReportRow : public StripedRow {
public:
    /// Makes this row the header, with the texts of these keys.
    void setHeadings(const QStringList& keys);
    UILabel& column(int index) const { return *columns.at(index); }

protected:
    ReportRow(UISettings settings, QStringList columnNames)
        : StripedRow(std::move(settings)), columnNames(std::move(columnNames)) {}

    void declareParts(PartBinder& parts) override;
    void built() override;

    /// Fills the columns from the left.
    void setColumns(const QStringList& texts);
    /// Green for a gain, red for a loss, else white.
    static Rgb colorOf(double amount);
    /// How much wider the row is than its layout.
    double stretch() const;

private:
    QStringList columnNames;
    std::vector<Part<UILabel>> columns;
};

/// The frame of a report: a panel that widens with the stage, a title, a place for rows and a pager.
/// Its layout includes `report-window`.
class ReportWindow : public ModalForm {
public:
    /// How much wider a report is on this stage than in its layout.
    static double widthGain();

protected:
    explicit ReportWindow(const QString& layout);

    void declareParts(PartBinder& parts) override;
    void built() override;

    void showReport();
    /// For what spans the panel: takes back the move to the middle that `built` gave it.
    static void keepLeft(DisplayObject& part) { part.setX(part.x() - widthGain() / 2); }

    Part<UILabel> titleLabel;
    Part<UIHolder> recordHolder;
    Part<PageSelection> pageSelection;

private:
    Part<UIImage> bg;
    Part<UIImage> body;
    Part<VxButton> closeButton;
};

} // namespace vx
