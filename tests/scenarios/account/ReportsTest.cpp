/*
 * Plays the player's part in the account reports: tests tap controls by name, answer the captured
 * HTTP requests by hand and read back the texts, dialogs and requests that result. Nothing is
 * answered by itself, so a test must first cause a request and then call answer(), which replies
 * to the latest one of its endpoint. Tests of late answers keep an older exchange and answer it
 * out of turn. The history, the transactions, the detail of a hand and the sharing of links are
 * covered in English, and ReportBrackets repeats the login in eight languages to check bracketed
 * texts.
 */
#include "client/config/GameSetting.h"
#include "client/session/Main.h"
#include "client/widgets/ViewSettings.h"
#include "screens/account/reports/HistoryForm.h"
#include "screens/account/reports/TransactionForm.h"
#include "screens/account/reports/UIHistoryDetailForm.h"
#include "support/ReportSamples.h"
#include "support/Scenario.h"
#include "support/scenario/NiuniuScript.h"

namespace vx {
namespace {

using namespace samples;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Logs in before the test body runs, so a test starts in the lobby with no report open.
class Reports : public Scenario {
protected:
    // Clock and options are set before logIn(), so that the session starts with them. Noon on 7
    // March 2026 is the "today" of all these tests: the default period ends on the 7th, and the
    // 8th already lies in the future.
    explicit Reports(const QString& language = "en") {
        clock.setNow(QDate(2026, 3, 7).startOfDay().addSecs(12 * 3600));
        options.pageQuery = "op=1";
        options.language = language;
        logIn();
    }

    // Needs an earlier request to this endpoint; if there were several, the newest gets the
    // answer.
    void answer(const QString& endpoint, const QJsonObject& content) {
        server.http.last(endpoint).answer(FakeHttp::envelope(content));
    }
    // Leaves the history open on a filled page whose texts include "100", the mark by which later
    // steps tell whether these records are still there.
    void searchHistory() {
        tap("historyButton");
        tap("searchButton");
        answer("gameHistory", historyPage(100));
    }
    /// The hand detail of a tournament of this many players.
    void showTournamentPlaces(int count) {
        QJsonArray players;
        // Names and places are all that a player gets here. With a count of 0 the record list is
        // sent empty.
        for (int place = 1; place <= count; ++place)
            players.append(
                QJsonObject{{"playerId", place}, {"playerName", QString("p%1").arg(place)}, {"place", place}});
        UIHistoryDetailForm::Obj().requestHistoryDetail("Tournament", 5, UIHistoryDetailForm::Backdrop::Screens);
        answer("historyDetail", {{"gameType", "Tournament"}, {"recordList", players}});
    }
    /// March 2026 begins on a Sunday, in the calendar's seventh cell.
    static QString dayOfMarch(int day) { return "day" + QString::number(day + 5); }
    /// The shipped layouts show no filter, so a test adds one in the place of a date.
    static UIReportButton& addFilter(DatedReport& form, const QString& layout, UIReportButton::Type type,
                                     const QString& name, const QString& place = "reportFromButton") {
        UISettings settings = viewSettings(layout);
        // Narrows the form's settings to the one child whose place the filter takes. Two filters
        // on one form therefore need two different places.
        settings.layout = settings.layout->getChildByName(place);
        const auto filter = form.add<UIReportButton>(settings, type);
        filter->setName(name);
        return *filter;
    }
};

TEST_F(Reports, TheHistoryAsksForTheChosenDaysPageByPage) {
    tap("historyButton");
    tap("reportFromButton");
    // The 2nd becomes "day7", since the cells count from 0 and March begins in "day6".
    tap(dayOfMarch(2));
    tap("searchButton");
    // Days go out as whole days at the +08:00 offset: the chosen 2nd from its first millisecond,
    // and today, which nobody chose, to its last.
    EXPECT_EQ(server.http.last("gameHistory").data(), QJsonObject({{"gameType", "Cash"},
                                                                   {"p2pGameCode", "NIUNIU"},
                                                                   {"page", 1},
                                                                   {"pageSize", 5},
                                                                   {"fromDate", "2026-03-02T00:00:00.000+08:00"},
                                                                   {"toDate", "2026-03-07T23:59:59.999+08:00"}}));
    // The plus of the offset has to be escaped in the address, because a bare "+" in a query is
    // commonly read as a space.
    EXPECT_THAT(server.http.last("gameHistory").request.url.toStdString(), HasSubstr("%2B08"));

    answer("gameHistory", historyPage(100));
    EXPECT_THAT(textOf("UIHistoryForm/titleLabel[0]"), hasText("-747.50"));
    // The end date was sent as the 7th, yet its button keeps its caption until a day is picked.
    EXPECT_EQ(textOf("reportToButton/titleLabel"), text("to"));
    tap("rightArrow");
    EXPECT_EQ(server.http.last("gameHistory").data()["page"], 2);
}

TEST_F(Reports, TheHistorysFiltersEmptyItOnlyForAnotherChoice) {
    searchHistory();
    HistoryForm& history = HistoryForm::Obj();
    addFilter(history, "lobby_common/UIHistoryForm", UIReportButton::TYPE_GAME, "gameFilter");
    // Takes the other date's place, so that both filters can be tapped.
    addFilter(history, "lobby_common/UIHistoryForm", UIReportButton::TYPE_ROOM, "roomFilter", "reportToButton");
    EXPECT_THAT(textsIn("roomFilter"), ElementsAre(text("type"), text("cash")));

    tap("gameFilter");
    // A list leaves out the current choice. The second entry here is "all", which is picked
    // further down as roomDropDownButton2.
    EXPECT_THAT(textsIn("room_drop_down"), ElementsAre(text("gamesolvarra"), text("all")));
    // With one filter's list open, a tap on the other filter just closes it; the next tap opens
    // the other's own list.
    tap("roomFilter");
    EXPECT_FALSE(isShown("room_drop_down"));
    tap("roomFilter");
    EXPECT_THAT(textsIn("room_drop_down"), ElementsAre(text("tournament")));
    tap("roomDropDownButton1");
    // The grid empties as soon as the choice differs from the report's, before any new search.
    EXPECT_THAT(textsIn("recordHolder"), IsEmpty());
    tap("gameFilter");
    tap("roomDropDownButton2");
    tap("searchButton");
    EXPECT_EQ(server.http.last("gameHistory").data()["gameType"], "Tournament");
    // "All" games is expressed by leaving the code out, not by sending an empty one.
    EXPECT_FALSE(server.http.last("gameHistory").data().contains("p2pGameCode"));

    // The page's own records turn the report back to cash games, which the filter no longer shows.
    answer("gameHistory", historyPage(100));
    tap("roomFilter");
    tap("roomDropDownButton1");
    // The report is already back at cash, so choosing cash changes nothing in it: the records
    // stay, and the filter's text catches up.
    EXPECT_THAT(textsIn("recordHolder"), Contains("100"));
    EXPECT_EQ(find<UIReportButton>("roomFilter").text(), text("cash"));
}

TEST_F(Reports, AnImpossiblePeriodIsNeverAskedFor) {
    tap("historyButton");
    // Both passes use the same open form. A start on the 8th lies after the default end on the
    // 7th; in the second pass the end itself is the 8th, one day past today.
    for (const auto& [button, alert] :
         {std::pair{"reportFromButton", "fromgreaterthanto"}, {"reportToButton", "todategreaterthantoday"}}) {
        tap(button);
        tap(dayOfMarch(8));
        tap("searchButton");
        EXPECT_THAT(dialogs(), ElementsAre(text(alert)));
        tap("okButton");
    }
    EXPECT_THAT(server.http.requests("gameHistory"), IsEmpty());
}

TEST_F(Reports, OnlyTheLatestAnswerFillsTheGridAndNoneAfterClosing) {
    searchHistory();
    tap("rightArrow");
    // Keeps the second page's exchange, so that it can be answered after the third page's.
    const auto second = server.http.last("gameHistory");
    tap("rightArrow");
    answer("gameHistory", historyPage(300));
    // The overtaken answer comes last, and must not replace the 300s.
    second.answer(FakeHttp::envelope(historyPage(200)));
    EXPECT_THAT(textsIn("recordHolder"), Contains("300"));

    // Asks for a page and closes the form before the answer comes. On reopening, the grid must be
    // empty rather than show the 200s.
    tap("leftArrow");
    tap("UIHistoryForm/closeButton");
    answer("gameHistory", historyPage(200));
    tap("historyButton");
    EXPECT_THAT(textsIn("recordHolder"), IsEmpty());
}

TEST_F(Reports, ABadAnswerLeavesThePageAsItWas) {
    searchHistory();
    // Pairs a reply with the alert it raises; an empty text means that no dialog may open. An
    // error code of 0 still counts as an error and gets the general search text, while one empty
    // record spoils the whole answer silently.
    const std::pair<HttpReply, QString> cases[] = {
        {FakeHttp::envelope({{"errorCode", 301}}), text("error301") + "\nError code : 301"},
        {FakeHttp::envelope({{"errorCode", 0}}), text("searcherror") + "\nError code : 0"},
        {FakeHttp::envelope({{"recordList", QJsonArray{QJsonObject()}}}), ""},
        {FakeHttp::body("<html>"), ""},
        {FakeHttp::failure(), ""},
    };
    for (const auto& [reply, alert] : cases) {
        tap("searchButton");
        server.http.last("gameHistory").answer(reply);
        EXPECT_EQ(dialogs().join(""), alert);
        EXPECT_THAT(textsIn("recordHolder"), Contains("100"));
        // An open alert has to be dismissed before the next pass can tap the search button.
        if (!alert.isEmpty())
            tap("okButton");
    }
    // In contrast to the bad answers, a valid one that counts no records does clear the page.
    tap("searchButton");
    answer("gameHistory", {{"totalCount", 0}});
    EXPECT_THAT(dialogs(), ElementsAre(text("norecordfound")));
    EXPECT_THAT(textsIn("recordHolder"), IsEmpty());
}

TEST_F(Reports, ANegativeErrorCodeIsAPeriodWithoutGames) {
    searchHistory();
    tap("searchButton");
    // The answer still carries records, but the code of -1 outweighs them. The page was filled
    // before, so an empty grid proves that it was cleared.
    answer("gameHistory", with(historyPage(200), {{"errorCode", -1}}));
    EXPECT_THAT(dialogs(), ElementsAre(text("norecordfound")));
    EXPECT_THAT(textsIn("recordHolder"), IsEmpty());
    EXPECT_FALSE(isShown("UIHistoryForm/pageSelection"));
    // The field itself is read because the two checks need both forms of the text: the plain one
    // for the zero total, the marked-up one for its colour.
    const TextField& total = *find<UILabel>("UIHistoryForm/titleLabel[0]").textField();
    EXPECT_THAT(total.plainText().toStdString(),
                testing::EndsWith(" = " + GameSetting::Obj().GameCurrencySymbol().toStdString() + '0'));
    EXPECT_THAT(total.text().toStdString(), HasSubstr("'#FE3038'"));
}

TEST_F(Reports, ARowOpensItsHandWithTheNamesAsPlainText) {
    searchHistory();
    tap("recordHolder/detail[1]");
    // Index 1 is the second row, and the page starts at 100, hence the id 101.
    EXPECT_EQ(server.http.last("historyDetail").data(), QJsonObject({{"gameType", "Cash"}, {"detailId", 101}}));

    // The unclosed tag has to appear letter by letter; read as markup, it would vanish from the
    // shown text.
    answer("historyDetail", with(handDetail(), {{"tableName", "<b>Hall"}}));
    const QStringList shown = textsIn("UIHistoryDetailForm");
    EXPECT_THAT(shown, testing::IsSupersetOf(QStringList{"RAKE: 7%", "NIU 8", "DEWI (" + text("dealericontxt") + ')'}));
    EXPECT_THAT(shown, Contains(hasText("<b>Hall")));
    // Six players with five cards each.
    EXPECT_EQ(countOf("card"), 30);
    EXPECT_FALSE(isShown("UIHistoryDetailForm/pageSelection"));
}

TEST_F(Reports, ACashGameOfMorePlayersThanTheBodyHoldsIsDraggedAndWheeledToItsLastRow) {
    QJsonObject game = handDetail();
    QJsonArray players = game["recordList"].toArray();
    // Two more than the six of handDetail() make eight rows, which overflow the body. The form
    // shows names in capitals, so "late8" is looked up as "LATE8".
    for (int id = 7; id <= 8; ++id)
        players.append(QJsonObject{{"playerId", id}, {"playerName", QString("late%1").arg(id)}, {"winLose", 5}});
    game["recordList"] = players;
    UIHistoryDetailForm::Obj().requestHistoryDetail("Cash", 5, UIHistoryDetailForm::Backdrop::Screens);
    answer("historyDetail", game);

    const QRectF body = find("recordHolder").boundsIn(stage());
    // Looked up anew at each call, because the row moves while the body stays.
    const auto lastRow = [] { return withText("LATE8").boundsIn(stage()); };
    EXPECT_GT(lastRow().bottom(), body.bottom());
    // Pulls further than the hidden part is high; the list must stop with the last row's bottom on
    // the body's, give or take a pixel.
    drag("recordHolder", {0, -400});
    EXPECT_NEAR(lastRow().bottom(), body.bottom(), 1);
    drag("recordHolder", {0, 400});
    EXPECT_GT(lastRow().bottom(), body.bottom());
    turnWheel("recordHolder", {0, -3});
    EXPECT_NEAR(lastRow().bottom(), body.bottom(), 1);
    EXPECT_FALSE(isShown("UIHistoryDetailForm/pageSelection"));

    // Six players fit, and so do a tournament's six places a page.
    const auto staysAfterADrag = [this](const QString& firstName) {
        // Measures before and after the same long drag, which would move any list that could
        // scroll.
        const double top = withText(firstName).boundsIn(stage()).top();
        drag("recordHolder", {0, -400});
        EXPECT_EQ(withText(firstName).boundsIn(stage()).top(), top) << firstName.toStdString();
    };
    UIHistoryDetailForm::Obj().requestHistoryDetail("Cash", 5, UIHistoryDetailForm::Backdrop::Screens);
    answer("historyDetail", handDetail());
    staysAfterADrag(seatedPlayer(1).value("nickName").toString().toUpper());
    // Eight places overflow too, but a tournament splits them into pages of six, so its rows do
    // not scroll.
    showTournamentPlaces(8);
    staysAfterADrag("P1");
}

TEST_F(Reports, ATablesLastHandStandsAloneAndIsDroppedAfterALogout) {
    NiuniuScript table(*this);
    table.watch();
    table.playUntilChoosing(1);
    table.finish({{1, NiuniuScript::NIUNIU, 10}, {2, NiuniuScript::NIU_3, -10}});
    advance(14s);
    tap("lastHandLabel");
    answer("historyDetail", handDetail());
    // The opened hand hides the label, and the arrow brings it back for the second tap.
    EXPECT_FALSE(isShown("lastHandLabel"));
    tap("arrowIcon");

    tap("lastHandLabel");
    // The request is still open when the session ends. Its late answer must not bring the form up.
    Main::Obj().Logout();
    advance(1s);
    answer("historyDetail", handDetail());
    EXPECT_FALSE(isShown("UIHistoryDetailForm"));
}

TEST_F(Reports, ATournamentsPlacesArePagedEvenWhenTheyFillOnePage) {
    showTournamentPlaces(13);
    // Thirteen places at six a page make pages of 6, 6 and 1, so two taps reach P13. The dash
    // stands where the sample gives no winnings.
    tap("rightArrow");
    tap("rightArrow");
    EXPECT_THAT(textsIn("recordHolder"), ElementsAre("P13", "13", "-"));
    EXPECT_FALSE(canTap("rightArrow"));

    // One place keeps the page selection and none hides it, unlike a cash game, which never shows
    // it here.
    showTournamentPlaces(1);
    EXPECT_TRUE(isShown("UIHistoryDetailForm/pageSelection"));
    showTournamentPlaces(0);
    EXPECT_FALSE(isShown("UIHistoryDetailForm/pageSelection"));
}

TEST_F(Reports, TheWheelTurnsTheHandsPagesAsTheArrowsWouldButNeverAsksForAPage) {
    showTournamentPlaces(13);
    const auto firstShown = [] { return textsIn("recordHolder").value(0); };

    // Three rows make one notch and turn one page, from P1 to P7.
    turnWheel("recordHolder", {0, -3});
    EXPECT_EQ(firstShown(), "P7");
    // The third argument is the touchpad's way; 30 is too short to turn a page.
    turnWheel("recordHolder", {}, {0, -30});
    EXPECT_EQ(firstShown(), "P7") << "a touchpad's short way turns no page";
    // From the second page the first of these five notches reaches the last page, and the other
    // four must do nothing.
    for (int notch = 0; notch < 5; ++notch)
        turnWheel("recordHolder", {0, -3});
    EXPECT_EQ(firstShown(), "P13");
    turnWheel("recordHolder", {0, 30});
    EXPECT_EQ(firstShown(), "P1");
    // The detail arrived whole with one answer, so turning its pages asks for nothing more.
    EXPECT_EQ(server.http.requests("historyDetail").size(), 1U);

    // Both forms call their grid "recordHolder", so the detail is closed before the history is
    // examined.
    UIHistoryDetailForm::Obj().Close();
    searchHistory();
    const QStringList firstPage = textsIn("recordHolder");
    turnWheel("recordHolder", {0, -3});
    EXPECT_EQ(textsIn("recordHolder"), firstPage) << "the server's pages turn only by the arrows";
    EXPECT_EQ(server.http.requests("gameHistory").size(), 1U);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Reports, TheTransactionsFollowTheirFilter) {
    tap("settingButton");
    tap("transactionButton");
    tap("searchButton");
    answer("winLose", transactionPage());
    EXPECT_THAT(textsIn("UITransactionForm"),
                testing::IsSupersetOf(QStringList{"Amount (RMB)", "Cash-out", "-300.00"}));

    addFilter(TransactionForm::Obj(), "lobby_common/UITransactionForm", UIReportButton::TYPE_TRANSACTION, "filter");
    tap("filter");
    // As in the history, another choice empties the grid before the search that follows.
    tap("roomDropDownButton2");
    EXPECT_THAT(textsIn("recordHolder"), IsEmpty());
    tap("searchButton");
    EXPECT_EQ(server.http.last("winLose").data()["cashType"], "FppTransaction");
    answer("winLose", transactionPage());
    EXPECT_EQ(countOf("recordHolder/fppPurchase"), 5);
    // A value set directly, without a tap, must also show its translated text.
    find<UIReportButton>("filter").setValue("Lottery");
    EXPECT_EQ(find<UIReportButton>("filter").text(), text("fpplabel"));

    tap("UITransactionForm/closeButton");
    EXPECT_TRUE(canTap("historyButton"));
}

TEST_F(Reports, SharingCopiesBothLinksAndSaysSo) {
    tap("shareBtn");
    tap("OKButton");
    // One clipboard text holds both links, so neither may overwrite the other.
    EXPECT_THAT(platform.clipboard.text,
                hasText("https://vantorix.example/download or read more at https://vantorix.example"));
    EXPECT_TRUE(isShown("copiedLabel"));
}

// The texts expected in one language. In Chinese and Japanese the brackets are full-width and the
// currency's has no space before it; in the other languages that space belongs to the expected
// text.
struct Brackets {
    const char* language;
    const char* dealer;
    const char* currency;
};

class ReportBrackets : public Reports, public testing::WithParamInterface<Brackets> {
protected:
    // The language must be known before Reports logs in. GetParam() is static, so it can be called
    // here although the WithParamInterface base is built after Reports.
    ReportBrackets() : Reports(GetParam().language) {}
};

INSTANTIATE_TEST_SUITE_P(InEveryLanguage, ReportBrackets,
                         testing::Values(Brackets{"en", "DEWI (D)", " (RMB)"}, Brackets{"id", "DEWI (D)", " (RMB)"},
                                         Brackets{"km", "DEWI (D)", " (RMB)"}, Brackets{"ko", "DEWI (D)", " (RMB)"},
                                         Brackets{"th", "DEWI (D)", " (RMB)"}, Brackets{"vi", "DEWI (D)", " (RMB)"},
                                         Brackets{"zh", "DEWI（D）", "（RMB）"},
                                         Brackets{"ja", "DEWI（D）", "（RMB）"}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST_P(ReportBrackets, MarkTheSolvarraDealerWithTheDiscsLetterNotTheBankersWord) {
    QJsonObject game = handDetail(3);
    game["p2pGameCode"] = "VTRX";
    QJsonArray players = game["recordList"].toArray();
    // toObject() returns a copy, so the changed record is written back through the reference;
    // likewise the array returns to the game below, or the changes would be lost.
    for (QJsonValueRef player : players) {
        QJsonObject record = player.toObject();
        record["hand"] = hand({{11, 12, 13}, {45, 45}});
        player = record;
    }
    game["recordList"] = players;
    UIHistoryDetailForm::Obj().requestHistoryDetail("Cash", 5, UIHistoryDetailForm::Backdrop::Screens);
    answer("historyDetail", game);
    // Contains compares whole texts, so the name with the bankers' word from "dealericontxt" would
    // not pass.
    EXPECT_THAT(textsIn("UIHistoryDetailForm"), testing::Contains(GetParam().dealer));
}

TEST_P(ReportBrackets, NameTheCurrencyOfTheAmounts) {
    tap("settingButton");
    tap("transactionButton");
    // The caption comes from the translations, while the bracket after it is spelled out by the
    // parameter.
    EXPECT_THAT(textsIn("UITransactionForm"), testing::Contains(text("amount") + GetParam().currency));
}

} // namespace
} // namespace vx
