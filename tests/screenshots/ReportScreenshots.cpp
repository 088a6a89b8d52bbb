/*
 * Takes pictures of the game history, the transactions, the details of a hand and the share form.
 * The answers come from routes on the fake HTTP server, which must be set before the search or tap
 * that asks for them. Each form is closed again before the next is opened, so the taps meet the
 * intended one.
 */
#include "client/session/IAccountFeatures.h"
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
    // The answer is not shown in the same instant as the tap, so the clock has to move before the
    // picture.
    advance(100ms);
    shoot("report-history");
    tap("reportFromButton");
    shoot("report-calendar");
    tap("cancelButton");
    tap("recordHolder/detail");
    advance(100ms);
    shoot("report-hand");
    tap("arrowIcon");
    // The route is set again while the detail form is closed, so the next detail opens with the
    // other sample, which is then dragged upwards by 100.
    server.http.route("historyDetail", FakeHttp::envelope(samples::handDetail(9)));
    tap("recordHolder/detail");
    advance(100ms);
    drag("UIHistoryDetailForm/recordHolder", {0, -100});
    shoot("report-hand-dragged");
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

TEST_F(Screenshots, ReportsOfSolvarra) {
    QJsonArray players;
    for (int id = 1; id <= 3; ++id) {
        players.append(QJsonObject{{"playerId", id},
                                   {"playerName", samples::seatedPlayer(id).value("nickName")},
                                   {"winLose", 80 - 40 * id},
                                   {"hand", samples::hand({{45, 11 + id, 51, 23, 22, 21, 45}})}});
    }
    const QJsonObject game = samples::with(samples::handDetail(), {{"p2pGameCode", "VTRX"}, {"recordList", players}});
    server.http.route("historyDetail", FakeHttp::envelope(game));
    // The edition is chosen before logging in. The detail is then opened through the account
    // features, without the history list.
    options.deployment = {{"lobbyGame", "VTRX"}};
    logIn();
    Runtime::get<IAccountFeatures>().showHandDetail("Cash", 81957);
    advance(100ms);
    shoot("report-hand-solvarra");
}

} // namespace vx
