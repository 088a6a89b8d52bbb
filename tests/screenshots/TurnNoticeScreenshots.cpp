#include "support/Screenshots.h"
#include "support/scenario/FiveTables.h"
#include "support/scenario/RoomSamples.h"
#include "support/scenario/SolvarraScript.h"

namespace vx {

/// Four tables wait for the player while the fifth, which is full, is in front, before and after he has chosen his
/// cards; then a question is open there; then the lobby is in front with its news, and then with the news in full.
TEST_F(Screenshots, TurnNoticesOverATableADialogAndTheLobby) {
    options.deployment = {{"showTableSummaryButton", true}};
    logIn();
    FiveTables tables(*this);
    tables.seatPlayer();
    for (const auto& [seat, userId] : std::map<int, int>{{1, 3}, {2, 6}, {3, 11}, {4, 12}})
        tables[4].seating.try_emplace(seat, samples::seatedPlayer(userId));
    tables[4].send("tableUpdate", tables[4].snapshot());
    tables[0].playUntilChoosing(1);
    tables[1].startHand();
    tables[2].startHand();
    tables[2].askForBets();
    tables[3].playUntilChoosing(3);
    tables[4].playUntilChoosing(4);
    advance(2s);
    shoot("turn-notices-table");
    tap("buttonGo");
    advance(1s);
    shoot("turn-notices-table-chosen");

    tap("quitBtn");
    advance(1s);
    shoot("turn-notices-dialog");
    tap("cancelButton");

    tap("summaryButton");
    tap("backToLobbyButton");
    QJsonArray rows;
    for (samples::Stakes stakes{.creatorId = 170}; stakes.creatorId < 176; ++stakes.creatorId)
        rows.append(samples::listedConfig(stakes, stakes.creatorId % 9));
    server.send("tableListOut", samples::tableList(rows));
    const QJsonObject news{{"content", "Lunar New Year Cup starts tonight at 20:00. Good luck!"}};
    server.send("announcementMessage", QJsonObject{{"announcementMap", QJsonObject{{"NORMAL", QJsonArray{news}}}}});
    advance(1s);
    shoot("turn-notices-lobby");
    tap("news");
    advance(1s);
    shoot("turn-notices-lobby-alert");
}

/// The tile game's table in front asks for a bet, and so does another one behind it; then the player has called.
TEST_F(Screenshots, TurnNoticesOverASolvarraTable) {
    options.deployment = SolvarraScript::EDITION;
    logIn();
    SolvarraScript behind(*this, "VTRX_normalTable_161_1");
    SolvarraScript inFront(*this);
    for (SolvarraScript* table : {&behind, &inFront}) {
        table->fillSeats();
        table->seatPlayer();
    }
    behind.deal();
    behind.askToBet(samples::PLAYER_ID, 10, 20);
    inFront.deal();
    inFront.askToBet(samples::PLAYER_ID, 10, 20);
    advance(2s);
    shoot("turn-notices-solvarra");
    inFront.bet(samples::PLAYER_ID, 10);
    advance(1s);
    shoot("turn-notices-solvarra-called");
}

} // namespace vx
