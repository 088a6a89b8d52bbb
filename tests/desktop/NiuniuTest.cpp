#include "client/widgets/RadioButton.h"
#include "desktop/DesktopTest.h"
#include "support/ChildTest.h"
#include "support/EventLoop.h"
#include "support/scenario/NiuniuScript.h"
#include "support/scenario/RoomSamples.h"
#include "support/scenario/ScriptedClient.h"

#include <QElapsedTimer>

namespace vx {
namespace {

using namespace testing;

/// Where the buttons are, as a scripted client that goes the same way finds them.
struct Buttons {
    Buttons() {
        ScriptedClient twin;
        twin.start();
        playForFun = twin.middleOf("playForFunButton");
        twin.logIn(Account::Guest);
        twin.server.send("tableListOut", samples::tableList({samples::listedConfig({.room = "free"})}));
        twin.advance(1s);
        firstTable = twin.middleOf("joinButton");

        twin.updatePlayer({{"trialUser", false}, {"bonusWallet", 0}});
        NiuniuScript table(twin);
        table.watch();
        twin.tap("sit1");
        twin.server.send("buyinRange", samples::buyinRange(table.id, 150, 5000));
        tenRounds = twin.middleOf(*twin.viewsOf<RadioButton>().at(2));
        buyIn = twin.middleOf("joinInCashButton");

        table.seatPlayer();
        table.startHand();
        twin.advance(1s);
        pass = twin.middleOf("buttonDealerReject");
        table.askForBets({1});
        twin.advance(1s);
        // Off the middle, this lies on a button whether the panel offers an odd or an even number of bets.
        bet = twin.middleOf("x1") - QPointF(30, 0);
        table.deal();
        hint = twin.middleOf("buttonHint");
        go = twin.middleOf("buttonGo");
        quit = twin.middleOf("quitBtn");
        twin.tap("quitBtn");
        ok = twin.middleOf("okButton");
        twin.tap("cancelButton");
        twin.server.closeConnection();
        sessionClosedOk = twin.middleOf("okButton");
    }

    QPointF playForFun, firstTable, tenRounds, buyIn, pass, bet, hint, go, quit, ok, sessionClosedOk;
};

class NiuniuTable : public DesktopTest {
protected:
    void buyInAsGuest() {
        startServer({"--seed", "7", "--speed", "2"});
        startClient();
        click(buttons.playForFun);
        client->awaitOutput(received("tableListOut"));
        clickUntil(buttons.firstTable, {sent("joinTableConfig")});
        client->awaitOutput(received("buyinRange"));
        // The gold button comes with the options. The least amount would not outlast a lost hand.
        ASSERT_TRUE(waitUntil([&] { return qRed(screen().pixel(buttons.buyIn.toPoint() - QPoint(0, 20))) > 160; }));
        click(buttons.tenRounds);
        clickUntil(buttons.buyIn, {sent("joinRegularTable")});
        client->awaitOutput(received("tableJoinSuccess"));
    }

    const Buttons buttons;
};

TEST_F(NiuniuTable, AGuestBuysInPlaysTwoHandsOfNiuniuAndLeaves) {
    buyInAsGuest();
    for (int hand = 0; hand < 2; ++hand) {
        client->awaitOutput(received("gameStart"));
        clickUntil(buttons.pass, {sent("snatchDealerIn")});
        client->awaitOutput(received("betNotice"));
        // The deal may fall to a player who passed, and the dealer does not bet.
        clickUntil(buttons.bet, {sent("multiBetIn"), received("betBroadCast")});
        client->awaitOutput(received("chooseCardNotice"));
        click(buttons.hint);
        clickUntil(buttons.go, {sent("chooseCardIn"), sent("suggestCardIn")});
        client->awaitOutput(received("gameFinish"));
    }

    click(buttons.quit);
    clickUntil(buttons.ok, {sent("quitTableConfig")});
    // Between hands the table closes at once; during one, when the server has let the player go.
    client->awaitOutput("Exit Screen >> NIUNIU_normalTable");
    EXPECT_EQ(client->terminate(), 0) << client->output().toStdString();
    EXPECT_THAT(client->output().toStdString(), AllOf(HasSubstr("multiBetIn"), Not(HasSubstr("errorMessage"))));
}

TEST_F(NiuniuTable, AConnectionCutInTheMiddleOfAHandIsMendedWithoutALogin) {
    // Where the test may cut connections without being an administrator.
    if (ranInNamespaceOfItsOwn(OwnNamespace::Network))
        return;
    buyInAsGuest();
    client->awaitOutput(received("initHand"));
    const qsizetype logins = client->output().count("auth.mas");
    cutClientsConnectionAndAwaitTheTable();
    client->awaitOutput(received("gameFinish"));
    // The seat is still his: the next hand asks him too.
    client->awaitOutput(received("gameStart"));
    clickUntil(buttons.pass, {sent("snatchDealerIn")});

    const std::string output = client->output().toStdString();
    EXPECT_EQ(client->output().count("auth.mas"), logins) << output;
    EXPECT_THAT(output, Not(HasSubstr("Exit Screen >> NIUNIU_normalTable")));
    EXPECT_EQ(client->terminate(), 0) << output;
}

TEST_F(NiuniuTable, AConnectionCutWhenTheServerNoLongerAnswersEndsAtTheLoginScreen) {
    // Where the test may cut connections without being an administrator.
    if (ranInNamespaceOfItsOwn(OwnNamespace::Network))
        return;
    buyInAsGuest();
    client->awaitOutput(received("initHand"));
    server->setPaused(true);
    QElapsedTimer sinceCut;
    sinceCut.start();
    cutClientsConnection();

    client->awaitOutput(">> TRYING TO RECONNECT 1");
    client->awaitOutput("Exit Screen >> NIUNIU_normalTable");
    EXPECT_GE(sinceCut.elapsed(), 9'000) << client->output().toStdString() << server->output().toStdString();
    EXPECT_LT(sinceCut.elapsed(), 20'000) << client->output().toStdString() << server->output().toStdString();

    // The alert that says so is on top of the login screen, and behind it the player can log in again.
    server->setPaused(false);
    click(buttons.sessionClosedOk);
    clickUntil(buttons.playForFun, {received("tableListOut")});
    EXPECT_EQ(client->terminate(), 0) << client->output().toStdString();
}

} // namespace
} // namespace vx
