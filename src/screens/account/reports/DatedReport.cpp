/*
 * Searches a period and pages through the result. `search` checks the two dates, stores them as
 * the period and sets the pager to page 1; the pager's `pageChanged` leads to `requestPage`, and
 * the answer passes through `receivePage` to the subclass's `showPage`. The `request` lifetime is
 * ended before a new request and when the rows are removed.
 */
#include "screens/account/reports/DatedReport.h"

#include "client/config/Language.h"
#include "client/session/ILobby.h"
#include "client/session/OperatorEndpoint.h"
#include "client/widgets/Helpers.h"
#include "engine/base/Clock.h"
#include "engine/base/DateUtils.h"
#include "engine/base/Debug.h"
#include "screens/account/reports/ReportRecords.h"

namespace vx {

namespace {

void alert(const QString& key) {
    Helpers::PopUpAlert(Language::Obj().text(key), {.font = MessageFont::Game});
}

} // namespace

void DatedReport::declareParts(PartBinder& parts) {
    ReportWindow::declareParts(parts);
    parts.bind("reportFromButton", reportFromButton, UIReportButton::TYPE_CALENDAR_FROM);
    parts.bind("reportToButton", reportToButton, UIReportButton::TYPE_CALENDAR_TO);
    parts.bind("searchButton", searchButton);
}

void DatedReport::built() {
    ReportWindow::built();
    searchButton->setText(Language::Obj().text("search", LetterCase::Upper));
    searchButton->clickTap.connect(lifetime(), [this] { search(); });
    pageSelection->init(PAGE_SIZE);
    pageSelection->pageChanged.connect(lifetime(), [this] { requestPage(); });
}

void DatedReport::show() {
    showReport();
    Runtime::get<ILobby>().animateNewsIfVisible(false);
}

void DatedReport::Close() {
    // A repeated call would otherwise animate the news again.
    if (isClosed())
        return;
    removeAllRows();
    UIReportButton::CloseDatePicker();
    if (UIRoomTypeDropDown* dropDown = UIRoomTypeDropDown::ifShown())
        dropDown->Close();
    ReportWindow::Close();
    Runtime::get<ILobby>().animateNewsIfVisible(true);
}

void DatedReport::removeAllRows() {
    // Ended before the grid is cleared, so that a late answer cannot fill it again.
    request.end();
    clearGrid();
    pageSelection->setVisible(false);
}

void DatedReport::search() {
    UIReportButton::CloseDatePicker();
    const QDate from = DateUtils::parseDate(reportFromButton->value()).date();
    const QDate to = DateUtils::parseDate(reportToButton->value()).date();
    // Validity is tested first because the comparisons below need real dates. A period of a single
    // day passes, and so does one that ends today.
    if (!from.isValid() || !to.isValid())
        return alert("invalidfromtodate");
    if (from > to)
        return alert("fromgreaterthanto");
    if (to > Clock::Obj().now().date())
        return alert("todategreaterthantoday");

    // The offset is fixed, whatever the player's own time zone: a day runs from 16:00 UTC of the
    // day before. Both ends must be stored before the page is set, since `requestPage` reads them.
    fromDate = reportFromButton->value() + "T00:00:00.000+08:00";
    toDate = reportToButton->value() + "T23:59:59.999+08:00";
    // This sends the request, by way of `pageChanged`.
    pageSelection->setCurrentPage(1);
}

void DatedReport::requestPage() {
    QJsonObject query = filters();
    query["page"] = pageSelection->CurrentPage();
    query["pageSize"] = PAGE_SIZE;
    query["fromDate"] = fromDate;
    query["toDate"] = toDate;

    request.end();
    callEndpoint(endpoint(), query, request, [this](const EndpointReply& reply) {
        try {
            if (reply.content.isObject())
                receivePage(reply.content);
        } catch (const Error& error) {
            Debug::log(QString("A report's answer cannot be read: ") + error.what());
        }
    });
}

void DatedReport::receivePage(const Json& answer) {
    // Without a code the default of -1 lets the answer through as a page. Code 301 raises an alert
    // and leaves the rows as they are; code -1 continues with an empty page.
    const Json errorCode = answer["errorCode"];
    if (errorCode.integer(-1) >= 0)
        return alertSearchError(errorCode);
    // A code below zero says that there is nothing, whatever else the answer holds.
    const Json page = errorCode.exists() ? Json() : answer;
    // Comes before the pager is touched: if it throws, both rows and pager keep their state.
    const int rows = showPage(page);
    const int totalCount = page["totalCount"].integer();
    pageSelection->setTotalItems(totalCount);
    pageSelection->setVisible(totalCount > 0);
    if (rows == 0)
        alert("norecordfound");
}

} // namespace vx
