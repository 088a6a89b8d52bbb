#pragma once

#include "screens/account/reports/ReportWindow.h"
#include "screens/account/reports/UIReportButton.h"

namespace vx {

/// A report over a period that the server hands out a page at a time. Only the answer to the latest request counts,
/// and none once the report has closed. Its layout includes `dated-report`.
class DatedReport : public ReportWindow {
public:
    static constexpr int PAGE_SIZE = 5;

    virtual void show();
    void Close() override;
    /// Also gives up a request that is under way.
    void removeAllRows();

protected:
    using ReportWindow::ReportWindow;

    void declareParts(PartBinder& parts) override;
    void built() override;

    virtual QString endpoint() const = 0;
    /// What a request says besides the period and the page.
    virtual QJsonObject filters() const = 0;
    /// Gives the number of rows shown. Throws, before it changes anything, for an answer that cannot be read.
    virtual int showPage(const Json& answer) = 0;
    virtual void clearGrid() = 0;

private:
    void search();
    void requestPage();
    void receivePage(const Json& answer);

    Part<UIReportButton> reportFromButton;
    Part<UIReportButton> reportToButton;
    Part<VxButton> searchButton;

    // The period of the last search. The pager stays with it while the player picks other dates.
    QString fromDate;
    QString toDate;
    Lifetime request;
};

} // namespace vx
