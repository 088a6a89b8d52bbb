/*
 * Checks how a player enters and leaves a tournament from its popup: the ways to pay on offer, the
 * register button's state and the requests it sends. A test sets the player's means, opens the
 * popup and sends entry options, then taps and plays the server's answer. The button goes from
 * ready to waiting or pending and back, and an answer decides whether it registers or unregisters
 * next. The player's tickets are set before logIn(), later changes go through updatePlayer(), and
 * FiveTables fills the tables where their limit matters.
 */
#include "client/widgets/LoadingAnimation.h"
#include "scenarios/tournament/TournamentScenario.h"
#include "support/scenario/FiveTables.h"

namespace vx {
namespace {

using namespace samples;
using namespace testing;

class Registration : public TournamentScenario {
protected:
    Registration() { playerInfo["tickets"] = QJsonArray{QJsonObject{{"id", 6}, {"amt", 1}}}; }

    // Offers one entry of each kind, with ids 1 to 4, and the tests tell from the id in the
    // request which was taken. The 9,999 points of the last are out of reach until a test raises
    // the player's points.
    void offerEveryWay() {
        update({{"registerOptionsData", QJsonArray{entryOption(1, "CASH", 10, 1), entryOption(2, "TICKET", 1, 5),
                                                   entryOption(3, "BONUS_WALLET", 11), entryOption(4, "FPP", 9'999)}}});
    }

    static QStringList offers() {
        QStringList texts;
        for (DisplayObject* option : findAll("entryOption"))
            texts << textOf(*option);
        return texts;
    }

    // Puts the player second in the list, after user 3, so the popup has to search the list and
    // not just look at its first entry. The list's name decides whether an entry or a withdrawal
    // is pending.
    void reportPending(const QString& list) {
        server.send("tournamentPendingList", QJsonObject{{"tournamentActorId", id}, {list, QJsonArray{3, PLAYER_ID}}});
    }
};

TEST_F(Registration, OnlyWhatThePlayerCanAffordIsOfferedAndBonusMoneyGoesBeforeCash) {
    logIn();
    openPopup();
    offerEveryWay();
    EXPECT_THAT(offers(), ElementsAre("1\u00A0ticket", AllOf(hasText("BONUS "), hasText("11.00"))));
    EXPECT_EQ(textOf("registerButton/type"), "TICKET");

    updatePlayer({{"bonusWallet", 10}, {"tickets", QJsonArray()}, {"currency", "USD"}, {"currencyRate", 0.5}});
    EXPECT_THAT(offers(), ElementsAre(AllOf(hasText("CASH "), hasText("11.00 (10\u00A0+\u00A01\u00A0fee)"))));
    EXPECT_EQ(textOf("registerButton/type"), "5.50 USD");

    updatePlayer({{"cash", 5}});
    EXPECT_THAT(offers(), IsEmpty());
    EXPECT_FALSE(isShown("registerButton"));

    // An entry that costs nothing is open even to a player with 5 in cash, and it is the one
    // chosen without a tap.
    update({{"registerOptionsData", QJsonArray{entryOption(8, "CASH", 0), entryOption(9, "CASH", 2)}}});
    EXPECT_THAT(offers(), UnorderedElementsAre("Freeroll", hasText("2.00")));
    tap("registerButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("tournamentRegist", id, 8)));
}

TEST_F(Registration, TheChosenWayToPayOutlastsUpdates) {
    logIn();
    openPopup();
    offerEveryWay();
    // Takes the second offer, the bonus money with id 3, in place of the ticket that is chosen at
    // first.
    tap("entryOption[1]");
    update({{"totalRegisterCount", 13}});
    // 10,000 points now cover the 9,999 of the last entry, so a third offer joins the list. The
    // choice must not fall back to the first because of it.
    updatePlayer({{"totalFrequentPlayerPoint", 10'000}});
    EXPECT_THAT(offers(), SizeIs(3));

    tap("registerButton");
    // The second tap comes before the server has answered and must not send a second request.
    tap("registerButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("tournamentRegist", id, 3)));
}

TEST_F(Registration, TheButtonFollowsTheServersAnswers) {
    // One exchange with the server. The alert is a key to be translated, while buttonAfter is the
    // very text on the button.
    struct Step {
        const char *type, *status, *reason, *alert, *buttonAfter;
    };
    logIn();
    openPopup();
    // The steps build on one another: each begins with the button that the step before has left,
    // so the two withdrawals have to follow the successful entry.
    for (const Step& step : {
             Step{"register", "fail", "notEnoughRegisterCash", "registerfailednotenoughbalance", "REGISTER"},
             Step{"register", "fail", "late", "registerfailed", "REGISTER"},
             Step{"register", "success", "", "registersuccess", "UNREGISTER"},
             Step{"unregister", "fail", "", "unregisterfailed", "UNREGISTER"},
             Step{"unregister", "success", "", "registerunsuccess", "REGISTER"},
         }) {
        SCOPED_TRACE(step.alert);
        const bool joins = QString(step.type) == "register";
        tap("registerButton");
        EXPECT_THAT(server.takeRequests(),
                    ElementsAre(joins ? request("tournamentRegist", id, 1) : request("tournamentUnregist", id)));

        reportPending(joins ? "pendingRegisterIdSet" : "pendingUnregisterIdSet");
        EXPECT_THAT(textsIn("registerButton"), Contains(text(QString("pending") + step.type).toUpper()));
        // While the request is pending the button names that state and takes no taps, until
        // settle() brings the outcome.
        EXPECT_FALSE(canTap("registerButton"));

        settle(step.type, step.status, step.reason);
        EXPECT_EQ(takeAlert(), text(step.alert));
        EXPECT_THAT(textsIn("registerButton"), Contains(step.buttonAfter));
    }
}

TEST_F(Registration, ARefusalOrAnUnknownAnswerFreesTheButton) {
    logIn();
    openPopup();
    tap("registerButton");
    EXPECT_THAT(viewsOf<LoadingAnimation>(), SizeIs(Gt(0)));
    server.send("errorMessage", QJsonArray{"tournamentFull", id});
    EXPECT_EQ(takeAlert(), text("tournamentfull"));
    tap("registerButton");
    // A status that the client does not know opens no dialog, but it has to end the waiting as
    // well. Otherwise the third tap would send nothing.
    settle("register", "perhaps");
    EXPECT_THAT(dialogs(), IsEmpty());
    tap("registerButton");
    EXPECT_THAT(server.requests("tournamentRegist"), SizeIs(3));
}

// The first tournament is left with a request pending when the popup turns to the second. A report
// on the first that comes afterwards must not block the second's button, and its entry is option 7
// with a fee of 50.
TEST_F(Registration, AnotherTournamentInheritsNothing) {
    logIn();
    openPopup();
    tap("registerButton");
    reportPending("pendingRegisterIdSet");

    QJsonObject other = tournamentDetails(2, "registering", clock.now());
    other["registerOptionsData"] = QJsonArray{entryOption(7, "CASH", 50)};
    server.send("tournamentLobbyUpdate", other);
    server.send("tournamentInfoForTicket", QJsonObject{{"items", QJsonArray{other}}});
    server.clearRequests();
    reportPending("pendingRegisterIdSet");
    EXPECT_THAT(textOf("infoHolder/fee"), hasText("50.00"));
    tap("registerButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("tournamentRegist", "NIUNIU_tournament_2", 7)));
}

TEST_F(Registration, FiveOpenTablesLeaveNoRoomForATournament) {
    logIn();
    FiveTables tables(*this);
    tables.seatPlayer();
    openPopup();
    // The second attempt shows that a refusal made on the client does not leave the button waiting
    // for an answer.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("registerButton");
        EXPECT_EQ(takeAlert(), text("maxtablesreach"));
    }
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Registration, AGuestIsSentToTheLoginAndTheServerIsToldNothing) {
    logIn(Account::Guest);
    openPopup();
    EXPECT_EQ(textOf("registerButton"), text("login").toUpper());
    tap("registerButton");
    advance(1s);
    EXPECT_FALSE(popupIsOpen());
    EXPECT_TRUE(canTap("playForFunButton"));
    // Not even the message that ends the observing may go out, although the popup closes on the
    // way to the login.
    EXPECT_THAT(server.requests(), IsEmpty());
}

struct EntryWords {
    // Also serves as the name of the test's instance, so it has to be unique and consist of
    // letters that a test's name may have.
    const char* language;
    const char* oneTicket;
    const char* twoTickets;
    // The whole sum and its parts: 10 for the entry and 1 for the fee make 11.00.
    const char* feeWithAdmin;
    const char* ticketId;
};

class EntryFees : public Registration, public WithParamInterface<EntryWords> {};

// The sums, the counts and their words are held together by no-break spaces and word joiners.
INSTANTIATE_TEST_SUITE_P(InEveryLanguage, EntryFees,
                         Values(EntryWords{"en", "1\u00A0ticket", "2\u00A0tickets", "11.00 (10\u00A0+\u00A01\u00A0fee)",
                                           "Ticket\u00A0ID\u00A06"},
                                EntryWords{"id", "1\u00A0tiket", "2\u00A0tiket",
                                           "11.00 (10\u00A0+\u00A0biaya\u00A0admin\u00A01)", "ID\u00A0tiket\u00A06"},
                                EntryWords{"km", "សំបុត្រ\u00A01\u00A0សន្លឹក", "សំបុត្រ\u00A02\u00A0សន្លឹក",
                                           "11.00 (10\u00A0+\u00A0ថ្លៃសេវា\u00A01)", "លេខសំបុត្រ\u00A06"},
                                EntryWords{"ko", "티켓\u00A01\u2060장", "티켓\u00A02\u2060장",
                                           "11.00 (10\u00A0+\u00A0수수료\u00A01)", "티켓\u00A0번호\u00A06"},
                                EntryWords{"th", "ตั๋ว\u00A01\u00A0ใบ", "ตั๋ว\u00A02\u00A0ใบ",
                                           "11.00 (10\u00A0+\u00A0ค่าธรรมเนียม\u00A01)", "รหัสตั๋ว\u00A06"},
                                EntryWords{"vi", "1\u00A0vé", "2\u00A0vé",
                                           "11.00 (10\u00A0+\u00A0phí\u00A0dịch\u00A0vụ\u00A01)", "Mã\u00A0vé\u00A06"},
                                EntryWords{"zh", "1\u2060张门票", "2\u2060张门票",
                                           "11.00（10\u00A0+\u00A0服务费\u20601）", "门票编号\u20606"},
                                EntryWords{"ja", "チケット\u20601\u2060枚", "チケット\u20602\u2060枚",
                                           "11.00（10\u2060＋\u2060手数料\u20601）", "チケット番号\u20606"}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST_P(EntryFees, AreWrittenInTheLanguagesOwnWords) {
    options.language = GetParam().language;
    // Two tickets with the same id, so that the offer that costs two of them is within the
    // player's means.
    playerInfo["tickets"] = QJsonArray{QJsonObject{{"id", 6}}, QJsonObject{{"id", 6}}};
    logIn();
    openPopup();
    update({{"registerOptionsData", QJsonArray{entryOption(1, "TICKET", 1, 5), entryOption(2, "TICKET", 2, 5),
                                               entryOption(3, "CASH", 10, 1)}}});
    // The ticket offers have to match to the character, spaces and joiners included. The cash
    // offer needs only to contain the sum, since its text says more than that.
    EXPECT_THAT(offers(), ElementsAre(GetParam().oneTicket, GetParam().twoTickets, hasText(GetParam().feeWithAdmin)));
    EXPECT_THAT(textOf("infoHolder/fee"), hasText(GetParam().ticketId));
}

} // namespace
} // namespace vx
