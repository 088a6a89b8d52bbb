#include "support/Screenshots.h"
#include "support/scenario/FiveTables.h"

namespace vx {

TEST_F(Screenshots, SummaryPanelAndTurnNotices) {
    options.deployment = {{"showTableSummaryButton", true}};
    logIn();
    FiveTables tables(*this);
    tables[4].fillSeats();
    tables.seatPlayer();
    tables[0].playUntilChoosing(1);
    advance(4s);
    tables[4].playUntilChoosing(4);
    tables[1].startHand();
    tables[2].startHand();
    tables[2].askForBets();
    advance(2s);
    shoot("turn-notices");

    tables[4].send("playerSitout", samples::PLAYER_ID);
    tap("summaryButton");
    shoot("summary");
    tap("backToLobbyButton");
    tap("summaryButton");
    shoot("summary-lobby");
}

TEST_F(Screenshots, SummaryBeforeTheFirstHand) {
    options.deployment = {{"showTableSummaryButton", true}};
    logIn();
    FiveTables tables(*this);
    tables.seatPlayer();
    tables[0].playUntilChoosing(1);
    tap("summaryButton");
    shoot("summary-waiting");
}

} // namespace vx
