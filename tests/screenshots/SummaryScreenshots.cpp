/*
 * Brings several of five scripted tables to different stages of a hand, then takes pictures of the
 * turn notices and of the summary panel. The summary button is enabled before the login, and the
 * player is seated before any table starts to play. The tests differ in how far each table gets
 * before the panel opens.
 */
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
    // Keeps the two choices apart: at the picture, table 0 has waited at least six seconds and
    // table 4 about two.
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

/// The table in front plays a hand, so it offers no standing up; the other one waits for its next hand.
TEST_F(Screenshots, SummaryDuringAHand) {
    options.deployment = {{"showTableSummaryButton", true}};
    logIn();
    FiveTables tables(*this);
    tables.seatPlayer(2);
    tables[0].playUntilChoosing(1);
    // The results cancel out, 5 against -5. Table 0 has to finish its hand before the countdown to
    // the next one is sent.
    tables[0].finish({{samples::PLAYER_ID, NiuniuScript::NIU_8, 5}, {1, NiuniuScript::NIU_3, -5}});
    tables[0].send("newGameCountdown", 5);
    tables[1].playUntilChoosing(1);
    tap("summaryButton");
    shoot("summary-in-hand");
}

} // namespace vx
