/*
 * Plays a tournament's server messages into the client and checks the dialogs, tables and requests
 * that follow. The parametrised fixture leads a player from registration to the prize or to a
 * cancellation, with the tournament room shown and without it. The plain fixture sends bare finish
 * and award messages, to check how the alerts are worded and which tables a finish closes. Options
 * and player data are set before logIn(), and the server's messages come after it.
 */
#include "client/model/UserData.h"
#include "scenarios/tournament/TournamentScenario.h"
#include "support/scenario/NiuniuScript.h"

namespace vx {
namespace {

using namespace samples;
using namespace testing;

class TournamentResult : public TournamentScenario {
protected:
    // The place and the table's id travel in an array of their own, ahead of the tournament's id.
    // Without a table id the message carries an empty string there.
    void finish(int place, const QString& tableId = {}) {
        server.send("tournamentFinish", QJsonArray{QJsonArray{place, tableId}, id});
    }

    // The tournament's id is read from the details at each call, so a test can award for another
    // tournament by changing "actorId" first.
    void award(const QJsonObject& prize, bool toBonusWallet = false) {
        server.send(
            "tournamentAward",
            QJsonObject{{"tourActorId", details["actorId"]}, {"rewardToBonusWallet", toBonusWallet}, {"award", prize}});
    }
};

/// The parameter is the edition's `showTournamentRoom`.
class TournamentLife : public TournamentResult, public WithParamInterface<bool> {
protected:
    TournamentLife() {
        options.deployment = {{"showTournamentRoom", GetParam()}};
        logIn();
    }

    /// Goes by the room where the edition has one, and else by a ticket's chooser.
    void findAndRegister() {
        // With the room, the tournament is reached through a listed row and its join button.
        // Without it, a ticket that fits two tournaments brings up a chooser, and the first entry
        // is tapped.
        if (GetParam()) {
            tap("tournamentButton");
            server.send("tableListOut", tableList({details}));
            advance(1s);
            tap("joinButton");
            advance(1s);
        } else {
            server.send("tournamentInfoForTicket", ticketTournaments(2));
            tapText("Satellite 1");
        }
        // The details have to arrive on both routes before the register button is tapped.
        update();
        tap("registerButton");
        // The two routes may send other requests as well, so only these two are demanded, in any
        // order.
        EXPECT_THAT(server.takeRequests(),
                    IsSupersetOf({request("observeTournament", id), request("tournamentRegist", id, 1)}));
        settle("register", "success");
    }

    NiuniuScript tournamentTable(int number) {
        NiuniuScript table(*this, QString("NIUNIU_tourTable_1_%1").arg(number));
        // The creator's id ties the table to this tournament. The table's own id alone does not,
        // as the test of the finish with other tables shows.
        table.settings = with(table.settings, {{"creatorActorId", id}, {"currency", "TOURNAMENT"}});
        return table;
    }
};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutItsRoom, TournamentLife, Bool());

TEST_P(TournamentLife, FromRegistrationToThePrize) {
    findAndRegister();
    server.send("tournamentNotice",
                QJsonObject{{"tourId", 1}, {"tourName", "Lantern Cup"}, {"tourNoticeCountDownSec", 30}});
    // The chooser covers the lobby and its notices.
    EXPECT_EQ(shownTexts().contains("Lantern Cup starts in 30\u00A0seconds."), GetParam());
    update({{"state", "RUNNING"}});
    server.send("tournamentStarted", id);
    EXPECT_FALSE(isShown("registerButton"));

    NiuniuScript first = tournamentTable(1);
    // The snapshot already holds the player in seat 2, so the table opens with the player seated
    // and no seat has to be chosen.
    first.seating[2] = seatedPlayer(PLAYER_ID);
    first.send("tableJoinSuccess", first.snapshot());
    EXPECT_THAT(server.requests(), Contains(request("quitObserveTournament", id)));
    EXPECT_THAT(dialogs(), IsEmpty());
    first.startHand();
    advance(1s);
    EXPECT_TRUE(canTap("buttonDealerReject"));

    // The first table closes while the tournament goes on, and the player is moved to the second.
    // No dialog is expected from this, since the finish below must find its own message alone.
    server.send("tournamentTableClose", QJsonArray{first.id, id});
    NiuniuScript last = tournamentTable(2);
    last.seatPlayer(4);
    EXPECT_FALSE(first.isOpen());
    server.send("blindUpdate", QJsonArray{QJsonObject{{"minBetAmount", 40}, {"minJoinAmount", 600}}, id});
    EXPECT_THAT(shownTexts(), Contains(AllOf(hasText("40.00"), hasText("600.00"))));

    // The finish closes the table it names and shows the place. The award then joins the same
    // alert after a blank line, so that one tap on OK dismisses both. The flag passed as true
    // turns "cash wallet" into "bonus wallet".
    finish(2, last.id);
    EXPECT_FALSE(last.isOpen());
    const QString place = "You (Ann) finished Lantern Cup (ID:\u00A01) in 2nd place.";
    EXPECT_THAT(dialogs(), ElementsAre(place));
    award({{"reward", 150}, {"moneyType", "CASH"}}, true);
    EXPECT_EQ(takeAlert(), place + "\n\nCongratulations! You won 150 RMB (bonus wallet).");

    openPopup();
    EXPECT_EQ(textOf("TournamentLobby/title"), "LANTERN CUP (ID:\u00A01)");
    // The end of another tournament must leave this popup open. Only the message with its own id
    // closes it and uncovers the lobby.
    server.send("tournamentCompletelyFinish", "NIUNIU_tournament_2");
    EXPECT_TRUE(popupIsOpen());
    server.send("tournamentCompletelyFinish", id);
    EXPECT_TRUE(canTap("cashGameButton"));
}

TEST_P(TournamentLife, ACancellationEndsTheRegistration) {
    findAndRegister();
    // The registration leaves an alert open. It has to go first, because takeAlert() joins the
    // texts of all open dialogs and the cancellation is expected alone.
    takeAlert();
    update({{"state", "CANCELLED"}});
    server.send("tournamentCancelled", QJsonArray{id, "Lantern Cup"});
    EXPECT_EQ(takeAlert(), "Tournament Lantern Cup is canceled.");
    EXPECT_FALSE(UserData::player().registeredTourInfos.contains(id));
    EXPECT_FALSE(isShown("registerButton"));
}

TEST_F(TournamentResult, ThePrizeNamesItsMoneyAndTickets) {
    // The rate converts cash prizes only: 30.5 RMB at 0.5 is shown as 15.25 USD, while play money
    // gets no second amount. A reward of 0 is left out, so that the first case names just its
    // tickets.
    playerInfo = with(playerInfo, {{"currency", "USD"}, {"currencyRate", 0.5}});
    logIn();
    const std::pair<QJsonObject, QString> cases[]{
        {{{"reward", 0}, {"ticketAmount", 2}}, "2\u00A0tickets"},
        {{{"reward", 100}, {"moneyType", "PLAY_MONEY"}, {"ticketAmount", 1}}, "100 Play money and 1\u00A0ticket"},
        {{{"reward", 30.5}, {"moneyType", "CASH"}}, "30.5 RMB (  = 15.25 USD ) (cash wallet)"},
    };
    for (int number = 1; const auto& [prize, expected] : cases) {
        // Each prize belongs to a tournament of its own, numbered 1 to 3, so no case adds to the
        // one before.
        details["actorId"] = QString("NIUNIU_tournament_%1").arg(number++);
        award(prize);
        EXPECT_EQ(takeAlert(), "Congratulations! You won " + expected + '.');
    }
}

TEST_F(TournamentResult, ChineseListsThePrizesWithItsOwnCommaAndCountsTicketsWithTheirMeasureWord) {
    options.language = "zh";
    logIn();
    award({{"reward", 100}, {"moneyType", "PLAY_MONEY"}, {"ticketAmount", 2}});
    EXPECT_THAT(takeAlert(), hasText("100 " + text("playmoney") + "、2\u2060张门票"));
}

TEST_F(TournamentResult, ThePlaceMayFollowThePrize) {
    options.language = "th";
    logIn();
    // The messages come in reverse here, yet the single alert still puts the place first and the
    // prize after the blank line.
    award({{"ticketAmount", 1}});
    finish(3);
    // Thai ends a sentence without a full stop.
    EXPECT_THAT(dialogs(),
                ElementsAre(AllOf(hasText("ที่ 3\n\n"), hasText("ได้รับ ตั๋ว\u00A01\u00A0ใบ"), Not(hasText(".")))));
}

TEST_F(TournamentResult, EnglishWritesThePlaceAsAnOrdinal) {
    logIn();
    // The last two digits decide before the last one: 11, 12, 13 and 111 take "th", although 21
    // takes "st" and 102 takes "nd".
    const std::pair<int, const char*> cases[]{{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},
                                              {12, "12th"}, {13, "13th"}, {21, "21st"}, {102, "102nd"}, {111, "111th"}};
    for (const auto& [place, ordinal] : cases) {
        // Nothing dismisses the alert between rounds. Exactly one dialog is expected each time, so
        // a new place must replace the one before it.
        finish(place);
        EXPECT_THAT(dialogs(), ElementsAre(hasText(QString(") in %1 place.").arg(ordinal))));
    }
}

TEST_F(TournamentResult, TheFinishClosesOnlyATableOfThatTournament) {
    logIn();
    NiuniuScript cash(*this);
    NiuniuScript otherTournament(*this, "NIUNIU_tourTable_2_1");
    otherTournament.settings = with(otherTournament.settings, {{"creatorActorId", "NIUNIU_tournament_2"}});
    for (NiuniuScript* table : {&cash, &otherTournament}) {
        table->seatPlayer();
        // The finish names the open table but carries the id of tournament 1, which created
        // neither table. A matching table id is therefore not enough to close it.
        finish(2, table->id);
        EXPECT_TRUE(table->isOpen()) << table->id.toStdString();
    }
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(TournamentResult, ChineseEndsThePrizeWithItsOwnFullStop) {
    options.language = "zh";
    logIn();
    award({{"reward", 150}, {"moneyType", "CASH"}});
    EXPECT_THAT(dialogs(), ElementsAre(AllOf(hasText("150 RMB【现金钱包】。"), Not(hasText(".")))));
}

} // namespace
} // namespace vx
