/*
 * Takes pictures of the forms and overlays that belong to the Niuniu game: buy-in, options, log,
 * result animations and guide. NiuniuScript plays the server's side of a table, while taps play
 * the user's. Most tests take several pictures along one path, so a later picture depends on the
 * taps and messages before it.
 */
#include "client/widgets/DisplayLayers.h"
#include "screens/table/ResultAnimations.h"
#include "support/Screenshots.h"
#include "support/scenario/NiuniuScript.h"
#include "support/scenario/TournamentSamples.h"

namespace vx {
namespace {

using samples::PLAYER_ID;

TEST_F(Screenshots, NiuniuFormBuyIn) {
    logIn();
    updatePlayer({{"bonusWallet", 0}, {"currency", "THB"}, {"currencyRate", 5}});
    NiuniuScript table(*this);
    table.watch();
    // Sitting down opens the form before the server has named a range, which gives the waiting
    // picture. The buyinRange message then supplies the amounts.
    tap("sit1");
    shoot("niuniu-buy-in-waiting");
    server.send("buyinRange", samples::buyinRange(table.id, 150, 3000));
    shoot("niuniu-buy-in");
}

// The buy-in form draws its options from the same pool as the tournament's entry options.
TEST_F(Screenshots, NiuniuFormBuyInAfterATournamentsEntryOptions) {
    // The ticket belongs to the player data sent at login, so it must be set before logIn.
    playerInfo["tickets"] = QJsonArray{QJsonObject{{"id", 6}, {"amt", 2}}};
    logIn();
    QJsonObject details = samples::tournamentDetails(1, "registering", clock.now().addDays(1));
    details["registerOptionsData"] =
        QJsonArray{samples::entryOption(1, "CASH", 10, 1), samples::entryOption(2, "TICKET", 1)};
    server.send("tournamentLobbyUpdate", details);
    server.send("tournamentInfoForTicket", samples::ticketTournaments(1));
    // The same details are sent again after the ticket tournaments, so the entry options are
    // filled a second time with the tickets known. This also makes the form take and return
    // options more than once before the buy-in form needs them.
    server.send("tournamentLobbyUpdate", details);
    shoot("niuniu-buy-in-tournament-options");
    tap("TournamentLobby/closeButton");

    NiuniuScript table(*this);
    table.watch();
    tap("sit1");
    server.send("buyinRange", samples::buyinRange(table.id, 150, 3000));
    shoot("niuniu-buy-in-after-tournament");
}

TEST_F(Screenshots, NiuniuFormOptionsAndLog) {
    logIn();
    NiuniuScript table(*this);
    table.fillSeats();
    table.seatPlayer();
    // One seat sits out and another has lost its connection, so the pictures show those states
    // beside the menu.
    table.send("playerSitout", 3);
    table.send("playerConnectStatus", QJsonObject{{"playerId", 2}, {"disconnectExtraTime", 30}});
    tap("optionButton");
    tap("autoBuyInButton");
    shoot("niuniu-options");
    tap("sitoutNextGameButton");
    shoot("niuniu-options-sit-out-pending");
    // The refusal answers the request made by the tap above; the two pictures show the button
    // while waiting and after the refusal.
    table.send("errorMessage", "illegalOperation");
    shoot("niuniu-options-sit-out-refused");

    tap("closeButton");
    table.playUntilChoosing(1);
    // The results balance at -60 and +60. The ten seconds let the end of the hand play out before
    // the log is opened.
    table.finish({{1, NiuniuScript::NIU_3, -60}, {PLAYER_ID, NiuniuScript::NIU_8, 60}});
    advance(10s);
    tap("chatButton");
    shoot("niuniu-log");
}

TEST_F(Screenshots, NiuniuFormResults) {
    logIn();
    NiuniuScript table(*this);
    table.seatPlayer();
    const std::pair<QString, std::shared_ptr<ResultAnimation>> results[]{{"win", UIYouWinNormalAnimation::Get()},
                                                                         {"niuniu", UIYouWinNiuniuAnimation::Get()},
                                                                         {"lose", UIYouLoseAnimation::Get()}};
    for (const auto& [name, animation] : results) {
        DisplayLayers::Obj().topLayer().addChild(animation);
        animation->play();
        // Each animation is caught 1.1 seconds into its run, and is disposed of afterwards so that
        // it does not lie under the next one.
        advance(1.1s);
        shoot("niuniu-result-" + name);
        ResultAnimation::Dispose(animation);
    }
}

TEST_F(Screenshots, NiuniuFormGuide) {
    logIn();
    tap("gameRule");
    shoot("guide-1");
    tap("rightArrow");
    shoot("guide-2");
    tap("rightArrow");
    shoot("guide-3");
}

} // namespace
} // namespace vx
