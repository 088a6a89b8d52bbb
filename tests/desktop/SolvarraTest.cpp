/*
 * Plays hands of Solvarra from the desktop by clicking at screen points and reading what the
 * client prints. A scripted twin first walks through the same screens inside the test and notes
 * where each control lies. The fixture then starts a server and a client, clicks those points and
 * waits for the names of sent and received messages. Both tests share the buy-in and the playing
 * loop, and judge by the client's output and its exit code.
 */
#include "desktop/DesktopTest.h"
#include "support/ChildTest.h"
#include "support/EventLoop.h"
#include "support/scenario/RoomSamples.h"
#include "support/scenario/SolvarraScript.h"

namespace vx {
namespace {

using namespace testing;

/// Where the buttons are, as a scripted client that goes the same way finds them.
struct Buttons {
    // The steps keep the order of the screens, because a control can be measured only while it is
    // shown. Each message sent here stands in for the server's answer that brings up the next
    // control.
    Buttons() {
        ScriptedClient twin;
        twin.options.deployment = SolvarraScript::EDITION;
        twin.start();
        playForFun = twin.middleOf("playForFunButton");
        twin.logIn(Account::Guest);
        twin.server.send("tableListOut",
                         samples::tableList({samples::listedConfig({.room = "free", .gameCode = "VTRX"})}));
        twin.advance(1s);
        firstTable = twin.middleOf("joinButton");

        // The player is changed before the table opens, so that the buy-in and the table are laid
        // out for this state.
        twin.updatePlayer({{"trialUser", false}, {"bonusWallet", 0}});
        SolvarraScript table(twin);
        table.watch();
        twin.tap("sit1");
        twin.server.send("buyinRange", samples::buyinRange(table.id, 100, 2000));
        buyIn = twin.middleOf("joinInCashButton");

        table.seatPlayer();
        table.deal();
        table.askToBet(samples::PLAYER_ID, 10, 20);
        checkOrCall = twin.middleOf("callButton");
        // A joker sorts last, so the first of these tiles can be discarded.
        firstTile = twin.middleOf("playerTileHolder") - QPointF(twin.find("playerTileHolder").width() / 2 - 10, 0);
        options = twin.middleOf("optionButton");
        // The hand is closed before the way out is measured; the quit and OK buttons are then
        // reached by tapping through the options.
        table.finish({{samples::PLAYER_ID, SolvarraScript::DEALT, -10}});
        twin.tap("optionButton");
        quit = twin.middleOf("quitTableButton");
        twin.tap("quitTableButton");
        ok = twin.middleOf("okButton");
    }

    QPointF playForFun, firstTable, buyIn, checkOrCall, firstTile, options, quit, ok;
};

class SolvarraTable : public DesktopTest {
protected:
    void buyInAsGuest() {
        // A fixed seed is passed so that runs can be compared.
        startServer({"--game", "solvarra", "--seed", "7", "--speed", "4"});
        startClient();
        click(buttons.playForFun);
        client->awaitOutput(received("tableListOut"));
        // The click is repeated until the client reports the message, so a click that comes too
        // early costs only time.
        clickUntil(buttons.firstTable, {sent("joinTableConfig")});
        client->awaitOutput(received("buyinRange"));
        clickUntil(buttons.buyIn, {sent("joinRegularTable")});
        client->awaitOutput(received("tableJoinSuccess"));
    }

    /// A click on a control that is not there does nothing, so one round of clicks serves every turn of the hand.
    void playToTheEndOfTheHand() {
        // The condition does the work itself: each poll clicks the call button, then the first
        // tile, and then looks for the end of the hand. After 120 seconds the last 2000 characters
        // of output explain the failure.
        const bool hasFinished = waitUntil(
            [&] {
                click(buttons.checkOrCall);
                click(buttons.firstTile);
                return client->hasPrinted(received("gameFinish"));
            },
            120s);
        ASSERT_TRUE(hasFinished) << client->output().right(2000).toStdString();
    }

    // Measured anew for each test, while the fixture is built and before any server or client is
    // started.
    const Buttons buttons;
};

TEST_F(SolvarraTable, AGuestBuysInAndPlaysAHandOfSolvarra) {
    buyInAsGuest();
    client->awaitOutput(received("initHand"));
    playToTheEndOfTheHand();

    click(buttons.options);
    click(buttons.quit);
    clickUntil(buttons.ok, {sent("quitTableConfig")});
    EXPECT_EQ(client->terminate(), 0) << client->output().toStdString();
    // Both a bet and a discard must have gone out, which shows that the measured points hit their
    // controls and that the hand did not run out by itself.
    EXPECT_THAT(client->output().toStdString(),
                AllOf(HasSubstr(sent("betIn").toStdString()), HasSubstr(sent("discardIn").toStdString()),
                      Not(HasSubstr("errorMessage"))));
}

TEST_F(SolvarraTable, AConnectionCutInTheMiddleOfAHandIsMendedWithoutALogin) {
    // Where the test may cut connections without being an administrator.
    if (ranInNamespaceOfItsOwn(OwnNamespace::Network))
        return;
    buyInAsGuest();
    client->awaitOutput(received("initHand"));
    // Logins are counted before the cut and compared at the end, so any further one after it makes
    // the numbers differ.
    const qsizetype logins = client->output().count("auth.mas");
    cutClientsConnectionAndAwaitTheTable();
    // Marks where the output stood once the table was back; a bet or discard counts as proof only
    // when it is printed after this point.
    const qsizetype back = client->output().size();
    playToTheEndOfTheHand();
    // The seat is still his: he is dealt the next hand, and plays it.
    client->awaitOutput(received("initHand"));
    playToTheEndOfTheHand();

    const std::string output = client->output().toStdString();
    EXPECT_EQ(client->output().count("auth.mas"), logins) << output;
    EXPECT_THAT(client->output().sliced(back).toStdString(),
                AnyOf(HasSubstr(sent("betIn").toStdString()), HasSubstr(sent("discardIn").toStdString())));
    // The client must have stayed at the table throughout, not left it and come in again.
    EXPECT_THAT(output, Not(HasSubstr("Exit Screen >> VTRX_normalTable")));
    EXPECT_EQ(client->terminate(), 0) << output;
}

} // namespace
} // namespace vx
