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

    void reportPending(const QString& list) {
        server.send("tournamentPendingList", QJsonObject{{"tournamentActorId", id}, {list, QJsonArray{3, PLAYER_ID}}});
    }
};

TEST_F(Registration, OnlyWhatThePlayerCanAffordIsOfferedAndBonusMoneyGoesBeforeCash) {
    logIn();
    openPopup();
    offerEveryWay();
    EXPECT_THAT(offers(), ElementsAre("1 ticket", AllOf(hasText("BONUS "), hasText("11.00"))));
    EXPECT_EQ(textOf("registerButton/type"), "TICKET");

    updatePlayer({{"bonusWallet", 10}, {"tickets", QJsonArray()}, {"currency", "USD"}, {"currencyRate", 0.5}});
    EXPECT_THAT(offers(), ElementsAre(AllOf(hasText("CASH "), hasText("11.00 (10 + 1 Entry fee)"))));
    EXPECT_EQ(textOf("registerButton/type"), "5.50 USD");

    updatePlayer({{"cash", 5}});
    EXPECT_THAT(offers(), IsEmpty());
    EXPECT_FALSE(isShown("registerButton"));

    update({{"registerOptionsData", QJsonArray{entryOption(8, "CASH", 0), entryOption(9, "CASH", 2)}}});
    EXPECT_THAT(offers(), UnorderedElementsAre("Freeroll", hasText("2.00")));
    tap("registerButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("tournamentRegist", id, 8)));
}

TEST_F(Registration, TheChosenWayToPayOutlastsUpdates) {
    logIn();
    openPopup();
    offerEveryWay();
    tap("entryOption[1]");
    update({{"totalRegisterCount", 13}});
    updatePlayer({{"totalFrequentPlayerPoint", 10'000}});
    EXPECT_THAT(offers(), SizeIs(3));

    tap("registerButton");
    tap("registerButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("tournamentRegist", id, 3)));
}

TEST_F(Registration, TheButtonFollowsTheServersAnswers) {
    struct Step {
        const char *type, *status, *reason, *alert, *buttonAfter;
    };
    logIn();
    openPopup();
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
    settle("register", "perhaps");
    EXPECT_THAT(dialogs(), IsEmpty());
    tap("registerButton");
    EXPECT_THAT(server.requests("tournamentRegist"), SizeIs(3));
}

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
    EXPECT_THAT(server.requests(), IsEmpty());
}

struct TicketWords {
    const char* language;
    const char* one;
    const char* two;
};

class TicketFees : public Registration, public WithParamInterface<TicketWords> {};

INSTANTIATE_TEST_SUITE_P(InEveryLanguage, TicketFees,
                         Values(TicketWords{"en", "1 ticket", "2 tickets"}, TicketWords{"id", "1 tiket", "2 tiket"},
                                TicketWords{"km", "សំបុត្រ 1 សន្លឹក", "សំបុត្រ 2 សន្លឹក"},
                                TicketWords{"ko", "티켓 1장", "티켓 2장"}, TicketWords{"th", "ตั๋ว 1 ใบ", "ตั๋ว 2 ใบ"},
                                TicketWords{"vi", "1 vé", "2 vé"}, TicketWords{"zh", "1张门票", "2张门票"},
                                TicketWords{"ja", "チケット1枚", "チケット2枚"}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST_P(TicketFees, CountTheTicketsInTheLanguagesOwnWords) {
    options.language = GetParam().language;
    playerInfo["tickets"] = QJsonArray{QJsonObject{{"id", 6}}, QJsonObject{{"id", 6}}};
    logIn();
    openPopup();
    update({{"registerOptionsData", QJsonArray{entryOption(1, "TICKET", 1, 5), entryOption(2, "TICKET", 2, 5)}}});
    EXPECT_THAT(offers(), ElementsAre(GetParam().one, GetParam().two));
}

} // namespace
} // namespace vx
