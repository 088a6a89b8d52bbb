/*
 * Plays hands at several tables at once, from login to logout, for either of two games. Each game
 * has its own overloads of `begin`, `proceed` and `finish`, so the `play` template can drive both
 * scripts with the same three steps. All tables take a step together before the clock moves on.
 * `look` is called after each round of hands and again at the login screen.
 */
#include "support/scenario/Evening.h"

#include "client/session/Director.h"
#include "client/session/IGameScreen.h"
#include "client/session/ILobby.h"
#include "support/scenario/NiuniuScript.h"
#include "support/scenario/SolvarraScript.h"

#include <deque>

namespace vx {

namespace {

using samples::PLAYER_ID;

void begin(NiuniuScript& table, int handId) {
    table.startHand(handId);
    table.nameDealer(1, {1, 2});
}

void proceed(NiuniuScript& table) {
    table.askForBets();
    table.deal();
}

void finish(NiuniuScript& table) {
    // The results add up to zero: the player wins the 10 and 20 that the others lose.
    table.finish(
        {{1, NiuniuScript::NIU_3, -10}, {2, NiuniuScript::NO_NIU, -20}, {PLAYER_ID, NiuniuScript::NIUNIU, 30}});
}

// The hand's number is ignored here; the parameter only keeps the signature equal to that of the
// other game.
void begin(SolvarraScript& table, int) {
    table.deal();
    table.askToBet(PLAYER_ID, 10, 20);
}

void proceed(SolvarraScript& table) {
    table.bet(PLAYER_ID, 10);
    table.collectBets({25});
    table.draw(13);
    table.discard({{1, 21}, {2, 22}, {PLAYER_ID, 51}});
}

void finish(SolvarraScript& table) {
    table.declareWinner(PLAYER_ID);
    table.finish(
        {{1, SolvarraScript::DEALT, -5}, {2, SolvarraScript::DEALT, -10}, {PLAYER_ID, SolvarraScript::WINNING, 15}});
}

} // namespace

Evening::Evening(ScriptedClient& client, QString gameCode, std::function<void()> look)
    : client(client), gameCode(std::move(gameCode)), look(std::move(look)) {}

void Evening::stay(const QString& flag, int handsPerTable) {
    client.tap(flag);
    client.advance(1s);
    client.logIn();
    // Any code other than "NIUNIU" is played with the Solvarra script.
    if (gameCode == "NIUNIU")
        play<NiuniuScript>(handsPerTable);
    else
        play<SolvarraScript>(handsPerTable);
    logOut();

    // The test's own records of requests and sounds are dropped after every stay; otherwise they
    // would grow and look like something the client holds on to.
    client.server.http.clearRequests();
    client.platform.sound.played.clear();
    client.platform.sound.stopped.clear();
}

template <typename Script>
void Evening::play(int handsPerTable) {
    // A deque builds each script in place and never moves it when more are added. The tables are
    // numbered from 160, as in "NIUNIU_normalTable_160_1".
    std::deque<Script> tables;
    for (int number = 0; number < TABLES; ++number)
        tables.emplace_back(client, QString("%1_normalTable_%2_1").arg(gameCode).arg(160 + number)).seatPlayer();
    const auto everyTable = [&](const auto& step, Seconds pause) {
        std::ranges::for_each(tables, step);
        client.advance(pause);
    };

    for (int hand = 0; hand < handsPerTable; ++hand) {
        // The counter is a member and rises before use: the first round has hands 2 to 6, and
        // numbers don't repeat across tables or stays.
        everyTable([this](Script& table) { begin(table, ++handId); }, 2.5s);
        everyTable([](Script& table) { proceed(table); }, 3s);
        everyTable([](Script& table) { finish(table); }, 4s);
        look();
        client.advance(8s);

        // The tables take turns: hand 0 closes and reopens the first, hand 4 the fifth, hand 5 the
        // first again. Fewer than five hands leave some tables open throughout.
        Script& leaving = tables[hand % TABLES];
        guarded([&] { ShareScreenHandler::GetExistingScreenByTableActorId(leaving.id)->Close({}); });
        leaving.seatPlayer();
    }
}

void Evening::logOut() {
    // Leaves the table for the lobby first, as the logout is tapped from there.
    guarded([] { Director::instance().SwapScreen(Runtime::get<ILobby>().screen()); });
    client.tap("settingButton");
    client.tap("logoutButton");
    // The confirmation is tapped only when one is shown.
    if (client.canTap("okButton"))
        client.tap("okButton");
    client.advanceUntil([this] { return client.canTap("loginButton"); });
    client.advance(5s);
    look();
}

} // namespace vx
