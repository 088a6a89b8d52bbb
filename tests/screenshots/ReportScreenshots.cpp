#include "screens/account/ShareForm.h"
#include "support/ReportSamples.h"
#include "support/Screenshots.h"

namespace vx {

TEST_F(Screenshots, Reports) {
    server.http.route("gameHistory", FakeHttp::envelope(samples::historyPage(81953)));
    server.http.route("historyDetail", FakeHttp::envelope(samples::handDetail()));
    server.http.route("winLose", FakeHttp::envelope(samples::transactionPage()));
    logIn();
    tap("historyButton");
    tap("searchButton");
    advance(100ms);
    shoot("report-history");
    tap("reportFromButton");
    shoot("report-calendar");
    tap("cancelButton");
    tap("recordHolder/detail");
    advance(100ms);
    shoot("report-hand");
    tap("arrowIcon");
    tap("UIHistoryForm/closeButton");

    tap("settingButton");
    tap("transactionButton");
    tap("searchButton");
    advance(100ms);
    shoot("report-transactions");
    tap("UITransactionForm/closeButton");

    ShareForm::Obj().show();
    tap("OKButton");
    shoot("share");
}

} // namespace vx
