/*
 * Checks the tournament popup: when it opens and closes, what its tabs ask of the server, and
 * which answers it shows. A test logs in, opens the popup by a ticket message or openPopup(), and
 * then sends answers for this tournament or for another one. Answers carry a tournament's id, and
 * those for another must leave the popup as it is. The details are swapped before openPopup()
 * where a test needs a different tournament.
 */
#include "client/widgets/LoadingAnimation.h"
#include "scenarios/tournament/TournamentScenario.h"
#include "screens/tournament/TournamentLobby.h"

namespace vx {
namespace {

using namespace samples;
using namespace testing;

class TournamentPopup : public TournamentScenario {
protected:
    /// The lines of the list that is shown, from the top down, with bars between their cells.
    static QStringList lines() {
        std::vector<DisplayObject*> rows = findAll("line");
        std::ranges::sort(rows, {}, [](const DisplayObject* row) { return row->y(); });
        QStringList texts;
        for (DisplayObject* row : rows)
            texts << textsIn(*row).join('|');
        return texts;
    }

    // Looks for a spinner directly beneath the popup, so that one shown elsewhere on the stage
    // does not count.
    static bool isWaiting() {
        return std::ranges::any_of(viewsOf<LoadingAnimation>(),
                                   [](const auto* spinner) { return spinner->parent()->name() == "TournamentLobby"; });
    }
};

TEST_F(TournamentPopup, ItObservesTheTournamentWhileItIsOpen) {
    logIn();
    server.send("tournamentInfoForTicket", ticketTournaments(1));
    // Details of tournament 2 arrive while the popup waits for its own. They must neither end the
    // waiting nor bring up the register button.
    server.send("tournamentLobbyUpdate", tournamentDetails(2, "registering", clock.now()));
    EXPECT_TRUE(isWaiting());
    EXPECT_FALSE(isShown("registerButton"));

    update();
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(textOf("infoHolder/chip"), "1500");
    EXPECT_EQ(textOf("infoHolder/playerCount"), "6 - 60");

    // The info tab is already chosen, so this tap may send nothing: the list below has just the
    // requests of opening and closing.
    tap("infoBtn");
    tap("TournamentLobby/closeButton");
    EXPECT_FALSE(popupIsOpen());
    EXPECT_THAT(server.requests(), ElementsAre(request("observeTournament", id), request("quitObserveTournament", id)));
}

TEST_F(TournamentPopup, PrizesAreAskedForAtEachVisitAndShownOnlyForThisTournament) {
    logIn();
    openPopup();
    // The second tap on the prize tab is on the tab already chosen and asks nothing. Leaving and
    // returning asks again, which makes two requests for three taps on that tab.
    for (const char* tab : {"prizeBtn", "prizeBtn", "minBetBtn"})
        tap(tab);
    // Comes while another tab is shown. The next visit still starts empty and waits for a fresh
    // answer.
    server.send("currentAwardInfo", prizeTable(id));
    tap("prizeBtn");
    server.send("currentAwardInfo", prizeTable("NIUNIU_tournament_2"));
    EXPECT_THAT(server.requests(), AllOf(SizeIs(2), Each(request("requestCurrentAwardInfo", id))));
    EXPECT_THAT(lines(), IsEmpty());
    EXPECT_TRUE(isWaiting());

    // An undefined value takes the field out of the object. Without the total the popup falls back
    // on the guaranteed prize.
    server.send("currentAwardInfo", with(prizeTable(id), {{"totalPodAmount", QJsonValue::Undefined}}));
    EXPECT_EQ(textOf("prizeInfo"), "Guaranteed prize: 500");
    server.send("currentAwardInfo", prizeTable(id));
    EXPECT_THAT(lines(), ElementsAre("1|50%|2", "2|20%|0", "3-5|10%|0"));
    EXPECT_EQ(textOf("prizeInfo"), "Prize pool: 1200");
    EXPECT_EQ(textOf("registeredPlayersCount"), "Registered players: 14");
    EXPECT_FALSE(isWaiting() || isShown("prizeHolder/thumb"));

    // Opens the popup for tournament 2 and answers without any figures. The prize line has to be
    // empty and not keep the 1200 of the tournament before.
    details = tournamentDetails(2, "announce", clock.now());
    openPopup();
    tap("prizeBtn");
    server.send("currentAwardInfo", QJsonObject{{"actorId", "NIUNIU_tournament_2"}});
    EXPECT_EQ(textOf("prizeInfo"), "");
}

TEST_F(TournamentPopup, ThePrizeTabChosenInCodeIsAskedForOnlyOnce) {
    logIn();
    openPopup();
    TournamentLobby::Obj().showPrizeView();
    TournamentLobby::Obj().showPrizeView();
    EXPECT_TRUE(isShown("prizeHolder"));
    EXPECT_THAT(server.requests(), ElementsAre(request("requestCurrentAwardInfo", id)));
}

TEST_F(TournamentPopup, ChineseSetsTheColonAfterALabelInFullWidth) {
    options.language = "zh";
    logIn();
    openPopup();
    tap("prizeBtn");
    server.send("currentAwardInfo", prizeTable(id));
    EXPECT_EQ(textOf("prizeInfo"), text("totalprize") + "：1200");
    EXPECT_EQ(textOf("registeredPlayersCount"), text("registerdplayer") + "：14");
}

TEST_F(TournamentPopup, TheLevelsScrollToTheLastOne) {
    logIn();
    openPopup();
    tap("minBetBtn");
    EXPECT_EQ(lines().first(), "1|10|150|5");
    EXPECT_TRUE(isShown("bettingStructHolder/thumb"));

    // Three long strokes carry the list to its end, where exactly nine lines are left, levels 22
    // to 30. Their figures grow with the level: level 22 has 22 * 10 = 220, and 220 * 15 = 3300.
    for (int stroke = 0; stroke < 3; ++stroke)
        drag("listArea", {0, -300});
    advance(1s);
    EXPECT_THAT(lines(), AllOf(SizeIs(9), Contains("22|220|3300|5"), Contains("30|300|4500|5")));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(TournamentPopup, TheRankingExistsOnceTheTournamentRuns) {
    logIn();
    openPopup();
    tap("rankingBtn");
    EXPECT_TRUE(isShown("rankingNotAvail"));
    EXPECT_THAT(server.requests(), IsEmpty());

    update({{"state", "RUNNING"}});
    // The ranking tab is still chosen from before, and going by way of another tab makes the next
    // tap a new visit that asks the server.
    tap("infoBtn");
    tap("rankingBtn");
    EXPECT_THAT(server.requests(), ElementsAre(request("requestTournamentRegisterList", id)));
    server.send("tournamentRegisterList", tournamentField("NIUNIU_tournament_2"));
    EXPECT_THAT(lines(), IsEmpty());
    server.send("tournamentRegisterList", tournamentField(id));
    // Players with chips come first, by their chips and without a rank, then those who are out, by
    // their rank. At 900 each, bo stands before Dao, which a comparison that minds capitals would
    // turn round.
    EXPECT_THAT(lines(), ElementsAre("- <b>Zed</b>|5,700\u00A0chips", "- bo|900\u00A0chips", "- Dao|900\u00A0chips",
                                     "4. 美玲|120 RMB|1", "5. Eve|0\u00A0chips"));
}

TEST_F(TournamentPopup, OnlyTheEditionsGameOpensAndTheTileGameHasBlinds) {
    options.deployment = {{"lobbyGame", "VTRX"}};
    logIn();
    server.send("tournamentInfoForTicket", ticketTournaments(1, "NIUNIU"));
    EXPECT_FALSE(popupIsOpen());
    EXPECT_THAT(server.requests(), IsEmpty());

    details = tournamentDetails(1, "registering", clock.now(), "VTRX");
    openPopup();
    tap("minBetBtn");
    EXPECT_EQ(lines().first(), "1|10/20|2|5");
}

TEST_F(TournamentPopup, ATicketForSeveralOpensTheChooserWhichStaysBeneathThePopup) {
    logIn();
    server.send("tournamentInfoForTicket");
    server.send("tournamentInfoForTicket", ticketTournaments(0));
    EXPECT_EQ(takeAlert(), text("notournamentavailable"));

    server.send("tournamentInfoForTicket", ticketTournaments(15));
    EXPECT_EQ(textOf("gameHeading"), text("tournament"));
    EXPECT_FALSE(isShown("cashGameButton") || isShown("leftArrow"));
    // A page holds seven of the 15 tournaments, so Satellite 9 is on the second page and Satellite
    // 15 alone on the third.
    EXPECT_EQ(countOf("displayName"), 7);
    tap("rightArrow");
    tapText("Satellite 9");
    EXPECT_THAT(server.requests(), ElementsAre(request("observeTournament", "NIUNIU_tournament_9")));

    tap("TournamentLobby/closeButton");
    // The chooser has kept its second page beneath the popup, so a single step leads to the last
    // one, where no further arrow is shown.
    tap("rightArrow");
    EXPECT_THAT(textsIn("recordHolder"),
                ElementsAre("Satellite 15", "Niuniu", text("startwhenfull"), "15/60", "Register"));
    EXPECT_FALSE(isShown("rightArrow"));
    tap("closeButton");
    EXPECT_TRUE(canTap("cashGameButton"));
}

} // namespace
} // namespace vx
