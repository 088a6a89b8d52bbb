/*
 * Fills the lobby's list with sample rows and takes pictures of the configurations, the tables and
 * the tournaments. One routine does this for both games; the game code goes into the deployment
 * and the rows, and the prefix keeps the pictures of one game from overwriting those of the other.
 */
#include "support/Screenshots.h"
#include "support/scenario/RoomSamples.h"

namespace vx {

using namespace samples;

class TableListScreenshots : public Screenshots {
protected:
    void shootEveryList(const QString& game, const QString& prefix) {
        options.deployment = {{"lobbyGame", game}, {"showTournamentRoom", true}};
        // Tournament 1 is the first one listed further down, so one row is a tournament the player
        // has registered for.
        playerInfo["registeredTourInfos"] = QJsonArray{QJsonObject{{"tourId", 1}}};
        logIn();

        QJsonArray items;
        int place = 0;
        for (const char* name : {"Amber Hall", "金玉满堂", "The Peony Room of the Eastern Summer Palace by the Lake",
                                 "Phoenix", "Imperial", "Dragon Gate"}) {
            ++place;
            // The place runs from 1 to 6, so the stakes are 2, 8, 18, 32, 50 and 72.
            const Stakes stakes{.creatorId = 160 + place, .name = name, .stake = 2. * place * place, .gameCode = game};
            // The division is between whole numbers and gives 230, 115, 76, 57, 46 and 38. The
            // remainder gives 4, 5, 6, 0, 1 and 2.
            items << listedConfig(stakes, 230 / place) << listedTable(stakes, 1, (place + 3) % 7);
        }
        shootList(items, prefix + "configurations");
        tap("realTableFilterBtn");
        // The same rows go out again after the tap, as they hold both configurations and tables.
        shootList(items, prefix + "tables");

        tap("tournamentButton");
        items = {};
        place = 0;
        for (const char* state : {"registering", "announce", "registering", "running", "suspended", "cancelled"})
            items << listedTournament(++place, state, clock.now().addSecs(200'000), game);
        shootList(items, prefix + "tournaments");
    }

private:
    void shootList(const QJsonArray& items, const QString& name) {
        server.send("tableListOut", tableList(items));
        advance(1s);
        shoot(name);
    }
};

TEST_F(TableListScreenshots, Niuniu) {
    shootEveryList("NIUNIU", "list-");
}

TEST_F(TableListScreenshots, Solvarra) {
    shootEveryList("VTRX", "list-solvarra-");
}

} // namespace vx
