/*
 * Takes pictures of the Niuniu table through a complete hand, a rise of tournament stakes, an
 * observer's view and the ways of leaving. NiuniuScript sends the table's messages in the order of
 * play, and advance moves the test clock to the moment wanted within an animation. Waiting times
 * add up from the last message, so changing one shifts the pictures that follow it. Table settings
 * and seating are changed before the player watches or sits down.
 */
#include "engine/base/Runtime.h"
#include "engine/render/WindowCloseGuard.h"
#include "screens/niuniu/NNGameScreen.h"
#include "support/Screenshots.h"
#include "support/scenario/NiuniuScript.h"

namespace vx {
namespace {

using samples::PLAYER_ID;
using Script = NiuniuScript;

TEST_F(Screenshots, NiuniuHand) {
    logIn();
    Script table(*this);
    table.fillSeats();
    table.seatPlayer();
    table.send("newGameCountdown", 6);
    shoot("niuniu-1-waiting");

    table.startHand();
    // Players 1 and 2 bid for the dealer's place and player 3 declines, which is why the draw
    // further down runs between 1 and 2.
    for (const int userId : {1, 2, 3})
        table.send("playerSnatchDealer", QJsonObject{{"userId", userId}, {"snatch", userId != 3}});
    advance(1.5s);
    shoot("niuniu-2-snatching");

    tap("buttonDealerReject");
    table.nameDealer(1, {1, 2});
    // This stops in the middle of the draw. The two seconds after the picture let it finish before
    // bets are asked for.
    advance(0.6s);
    shoot("niuniu-3-drawing");

    advance(2s);
    table.askForBets();
    table.send("playerMultiBet", QJsonObject{{"userId", 2}, {"betTimes", 4}});
    advance(1s);
    shoot("niuniu-4-betting");

    table.deal();
    tap("buttonHint");
    advance(5s);
    shoot("niuniu-5-choosing");

    // The six results add up to zero: 800 + 100 + 60 won against 930 + 20 + 10 lost.
    table.finish({{1, Script::NIU_3, -930},
                  {2, Script::NIUNIU, 800},
                  {3, Script::NO_NIU, -20},
                  {4, Script::NIU_8, 100},
                  {11, Script::NO_NIU, -10},
                  {PLAYER_ID, Script::NIU_8, 60}});
    // The pictures fall 5.4, 7.9 and 11.9 seconds after the results were sent.
    advance(5.4s);
    shoot("niuniu-6-revealing");
    advance(2.5s);
    shoot("niuniu-7-winning");
    advance(4s);
    shoot("niuniu-8-settled");
}

TEST_F(Screenshots, NiuniuTournamentStakesRise) {
    logIn();
    const QString tournamentId = "NIUNIU_tournament_1";
    Script table(*this, "NIUNIU_tourTable_1_1");
    // The table names the tournament as its creator, and blindUpdate carries the same id. That id
    // is what connects the new stakes with this table.
    table.settings = samples::with(table.settings, {{"creatorActorId", tournamentId}, {"currency", "TOURNAMENT"}});
    table.seatPlayer();
    server.send("blindUpdate", QJsonArray{QJsonObject{{"minBetAmount", 40}, {"minJoinAmount", 600}}, tournamentId});
    advance(0.5s);
    shoot("niuniu-tournament-stakes");
}

TEST_F(Screenshots, NiuniuObserver) {
    options.deployment = {{"showTableSummaryButton", true}};
    logIn();
    Script table(*this);
    // The seating is changed before watch, so that the table is already shown with player 3 in
    // that place.
    table.seating[1] = samples::seatedPlayer(3);
    table.watch();
    table.playUntilChoosing(3);
    tap("seat1");
    shoot("niuniu-observer-choosing");

    table.finish({{1, Script::NIUNIU, 30}, {2, Script::NO_NIU, -40}, {3, Script::NIU_3, 10}});
    advance(5s);
    shoot("niuniu-observer-settled");
}

TEST_F(Screenshots, NiuniuLeaving) {
    logIn();
    Script table(*this);
    table.seatPlayer();
    table.playUntilChoosing(PLAYER_ID);
    tap("buttonHint");
    advance(1s);
    shoot("niuniu-dealing");
    tap("quitBtn");
    shoot("niuniu-leaving");
    tap("cancelButton");
    // Asks for permission to close the window, as quitting the program would. The callback is
    // empty because the question is the subject here, not the closing.
    Runtime::get<IWindowCloseGuard>().mayClose([] {});
    shoot("niuniu-quitting");
    // Each question is cancelled before the next way of leaving is tried, so the pictures do not
    // show one question over another.
    tap("cancelButton");
    table.screen().RequestToStandUp();
    shoot("niuniu-standing-up");

    tap("cancelButton");
    server.send("gameStop", table.id);
    table.send("playerSitout", PLAYER_ID);
    shoot("niuniu-sitting-out");
}

} // namespace
} // namespace vx
