/*
 * Takes pictures of the tournament popup in each of its tabs, of the alerts about registering and
 * winning, and of the ticket chooser. The content is sent as server messages, so the order of
 * messages and taps decides what a picture shows. Messages refer to a tournament by an id made of
 * the game code and a number, which has to match the details sent before.
 */
#include "support/Screenshots.h"
#include "support/scenario/TournamentSamples.h"

namespace vx {

using namespace samples;

class TournamentScreenshots : public Screenshots {
protected:
    void shootEveryTab(const QString& game, const QString& prefix) {
        options.deployment = {{"lobbyGame", game}};
        // The player holds ticket 6 twice from the login on, so that the ticket option below has
        // something to draw on.
        playerInfo["tickets"] = QJsonArray{QJsonObject{{"id", 6}, {"amt", 2}}};
        logIn();
        const QString id = game + "_tournament_1";
        QJsonObject details = tournamentDetails(1, "registering", clock.now().addDays(1), game);
        details["registerOptionsData"] =
            QJsonArray{entryOption(1, "CASH", 10, 1), entryOption(2, "TICKET", 1), entryOption(3, "FPP", 500)};
        server.send("tournamentLobbyUpdate", details);
        server.send("tournamentInfoForTicket", ticketTournaments(1, game));
        // The details are sent again once the tournaments for the ticket are in, so that the last
        // update comes with both at hand.
        server.send("tournamentLobbyUpdate", details);
        shoot(prefix + "info");
        // Option 1 is the entry for cash in the list above. From here on the pictures show a
        // registered player.
        updatePlayer({{"registeredTourInfos", QJsonArray{QJsonObject{{"tourId", 1}, {"optionId", 1}}}}});
        shoot(prefix + "registered");
        // No entrants have been sent yet, so this is the empty ranking. The filled one follows at
        // the end, when the state is running.
        tap("rankingBtn");
        shoot(prefix + "no-ranking");
        tap("prizeBtn");
        server.send("currentAwardInfo", prizeTable(id));
        shoot(prefix + "prizes");
        tap("minBetBtn");
        shoot(prefix + "levels");
        server.send("tournamentLobbyUpdate", with(details, {{"state", "running"}}));
        tap("rankingBtn");
        server.send("tournamentRegisterList", tournamentField(id));
        shoot(prefix + "ranking");
    }
};

TEST_F(TournamentScreenshots, Niuniu) {
    shootEveryTab("NIUNIU", "tournament-");
}

TEST_F(TournamentScreenshots, Solvarra) {
    shootEveryTab("VTRX", "tournament-solvarra-");
}

TEST_F(TournamentScreenshots, Alerts) {
    logIn();
    const QString id = "NIUNIU_tournament_1";
    server.send("tournamentLobbyUpdate", tournamentDetails(1, "REGISTERING", clock.now().addDays(1)));
    server.send("tournamentRegisterStatus",
                QJsonObject{{"tournamentActorId", id}, {"type", "register"}, {"status", "success"}});
    shoot("tournament-registered-alert");
    // Each alert is closed before the next message, so that a picture shows one alert at a time.
    tap("Alert/okButton");
    server.send("errorMessage", QJsonArray{"tournamentAlreadyJoin", id});
    shoot("tournament-already-joined");
    tap("Alert/okButton");
    // The finish comes before the award, and the picture is taken only after both.
    server.send("tournamentFinish", QJsonArray{QJsonArray{3, ""}, id});
    const QJsonObject prize{{"reward", 1500}, {"moneyType", "CASH"}, {"ticketAmount", 2}};
    server.send("tournamentAward", QJsonObject{{"tourActorId", id}, {"rewardToBonusWallet", false}, {"award", prize}});
    shoot("tournament-prize");
}

TEST_F(TournamentScreenshots, TicketChooser) {
    logIn();
    // Fifteen tournaments, where the tabs above need only one, give the arrow something to move on
    // to.
    server.send("tournamentInfoForTicket", ticketTournaments(15));
    tap("rightArrow");
    shoot("tournament-tickets");
}

} // namespace vx
