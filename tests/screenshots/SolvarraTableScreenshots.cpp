/*
 * Takes pictures of the Solvarra table through a complete hand and of a rebuy without chips.
 * SolvarraScript sends the server's messages in the order of play, and the amounts carry on from
 * one step to the next. The edition is put into the deployment before logging in, as the later
 * steps build on it.
 */
#include "support/Screenshots.h"
#include "support/scenario/SolvarraScript.h"

namespace vx {

TEST_F(Screenshots, SolvarraHand) {
    using Script = SolvarraScript;
    using samples::PLAYER_ID;
    options.deployment = Script::EDITION;
    logIn();
    Script table(*this);
    table.watch();
    table.send("newGameCountdown", 5);
    shoot("solvarra-watching");

    table.fillSeats();
    table.seatPlayer();
    table.startHand();
    table.send("dealerNotice", QJsonArray{PLAYER_ID, 2, 8});
    advance(1s);
    shoot("solvarra-dice");

    table.deal();
    // The second amount grows from 135 to 455 at the next collection. The difference of 320 is
    // what the players bet in between: 40 + 40 + 120 + 120.
    table.collectBets({60, 135});
    table.discard({{1, 41}, {2, 19}, {3, 27}, {4, 46}, {11, 38}});
    advance(6s);
    tap("chatButton");
    shoot("solvarra-log-discards");
    tap("closeButton");
    table.bet(2, 40);
    table.send("foldOut", 4);
    table.bet(1, 40);
    table.askToBet(3, 40, 80);
    // This bet goes 80 above the 40 before it, and the next request names 120 and 200, which are
    // again 80 apart.
    table.bet(3, 120);
    table.askToBet(PLAYER_ID, 120, 200);
    advance(3s);
    shoot("solvarra-betting");
    tap("summaryButton");
    shoot("solvarra-summary");
    // A tap at a bare position, not on a named button, ends the summary before play goes on.
    tapAt({1000, 100});

    table.bet(PLAYER_ID, 120);
    table.collectBets({60, 455});
    table.draw(13);
    // The picture of the discarding waits for the drawn card to be played out.
    advance(5s);
    shoot("solvarra-discarding");

    table.finish({{2, Script::WINNING, 395},
                  {1, Script::DEALT, -40, true},
                  {11, Script::DEALT, -10},
                  {PLAYER_ID, Script::DEALT, -120}});
    table.send("newGameCountdown", 8);
    advance(0.5s);
    shoot("solvarra-results");
    tap("chatButton");
    shoot("solvarra-log");
    tap("closeButton");
    // The log is closed first, then the player sits out, so the options are shown for a player who
    // is not in a hand.
    table.send("playerSitout", PLAYER_ID);
    tap("optionButton");
    tap("muckCardButton");
    shoot("solvarra-options");
}

TEST_F(Screenshots, SolvarraRebuyWithoutChips) {
    using Script = SolvarraScript;
    options.deployment = Script::EDITION;
    playerInfo["cash"] = 5000;
    logIn();
    Script table(*this);
    // The setting is removed before anyone is seated, so the table has no minJoinAmount from the
    // start and the form must rely on the range of 100 to 2000.
    table.settings.remove("minJoinAmount");
    table.fillSeats();
    table.seatPlayer(2, 0);
    table.send("playerSitout", samples::PLAYER_ID);
    server.send("buyinRange", samples::buyinRange(table.id, 100, 2000));
    shoot("solvarra-rebuy-without-chips");
}

} // namespace vx
