/*
 * Plays a whole tournament on the practice server by tapping through the real screens. The player
 * registers, looks through the tabs of the popup, waits for the table to open, visits the lobby
 * once and then makes moves until a dialog appears. The clock is moved on between the steps,
 * because the screens and the server only progress with it.
 */
#include "client/model/TournamentData.h"
#include "client/session/Director.h"
#include "client/session/IGameScreen.h"
#include "client/session/ILobby.h"
#include "engine/base/Runtime.h"
#include "screens/tournament/TournamentLobby.h"
#include "support/Screenshots.h"
#include "support/scenario/PracticeBridge.h"

namespace vx {

/// A tournament of the practice server from the registration to the prize. The player only makes the plainest moves.
TEST_F(Screenshots, TournamentPlayedThrough) {
    PracticeBridge practice{*this, "NIUNIU", 7, 4};
    // Adds one key and keeps whatever else the deployment already holds.
    options.deployment["showTournamentRoom"] = true;
    start();
    practice.logIn();

    tap("tournamentButton");
    advanceUntil([] { return canTap("joinButton"); });
    tap("joinButton");
    advance(1s);
    tap("registerButton");
    advance(1s);
    shoot("tournament-play-registered");
    tap("okButton");
    advance(1s);
    tap("prizeBtn");
    advance(1s);
    shoot("tournament-play-prizes");
    tap("minBetBtn");
    advance(1s);
    shoot("tournament-play-levels");
    tap("rankingBtn");
    advance(1s);
    shoot("tournament-play-entrants");

    // No tap opens the table; the screen appears when the tournament starts, which may take up to
    // a minute.
    advanceUntil([] { return !Director::instance().gameScreens().empty(); }, 1min);
    advance(20s);
    shoot("tournament-play-table");

    // The popup of the running tournament, from the lobby, and back to the table.
    const auto table = Director::instance().gameScreens().back();
    Director::instance().SwapScreen(Runtime::get<ILobby>().screen());
    advance(1s);
    // The pointer is dereferenced unchecked, so the tournament with this id must already be known
    // to the client.
    TournamentLobby::Obj().Show(*BaseTableData::getItemAs<TournamentData>("NIUNIU_tournament_1301"));
    advance(1s);
    tap("rankingBtn");
    advance(1s);
    shoot("tournament-play-ranking");
    tap("closeButton");
    Director::instance().SwapScreen(*table);
    // Any open dialog ends the loop, so none may be left over from the steps above.
    for (int move = 0; dialogs().isEmpty(); ++move) {
        // At half a second a move, the limit is 3000 seconds of play. It keeps a tournament that
        // never ends from hanging the test.
        ASSERT_LT(move, 6'000) << "The tournament did not end for the player.";
        practice.makeMove();
        advance(500ms);
        if (move == 200)
            shoot("tournament-play-later");
    }
    advance(2s);
    shoot("tournament-play-finish");
}

} // namespace vx
