/*
 * Asks a real Qt Quick window to close while the player sits at, plays at or watches several
 * tables. A running hand of his own makes the client refuse the close and open a question, and
 * agreeing closes the window. The tests compare the question's text and the requests that reach
 * the scripted server, which differ between cash and tournament seats.
 */
#include "engine/render/Window.h"
#include "support/Scenario.h"
#include "support/scenario/FiveTables.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace vx {
namespace {

using namespace samples;
using namespace testing;

/// The client in a real window, which the player or the desktop asks to close.
class ClosingTheWindow : public Scenario {
protected:
    ClosingTheWindow() {
        // The test's own event loops are no program to end.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        logIn();
        window.show();
    }
    // The setting belongs to the whole process, so Qt's default is put back for the tests that
    // follow.
    ~ClosingTheWindow() override { QGuiApplication::setQuitOnLastWindowClosed(true); }

    // `QWindow::close()` returns false when the window refuses the close, which is how a test sees
    // that the client asked first.
    bool closeWindow() { return window.quickWindow().close(); }
    bool isWindowOpen() const { return window.quickWindow().isVisible(); }

    Window window{{1024, 768}};
    FiveTables tables{*this};
};

TEST_F(ClosingTheWindow, AsksAPlayerInARunningHandAndGivesUpEveryCashSeatWhenHeAgrees) {
    tables.seatPlayer(3);
    // Sitting out still keeps the seat, so table 0 must be given up along with the others.
    tables[0].send("playerSitout", PLAYER_ID);
    tables[1].startHand();
    // Table 2 waits for its next hand, and table 3 is only watched.
    tables[3].watch();
    NiuniuScript tour(*this, "NIUNIU_tourTable_9_1");
    tour.seatPlayer();
    tour.startHand();

    EXPECT_FALSE(closeWindow());
    // Cash and tournament hands are both running here, and the cash question is the one shown.
    EXPECT_THAT(dialogs(), ElementsAre(text("quitwithgame")));
    tap("cancelButton");
    EXPECT_TRUE(isWindowOpen());

    EXPECT_FALSE(closeWindow());
    EXPECT_FALSE(closeWindow()) << "A second request while the question is open asks nothing more.";
    EXPECT_THAT(dialogs(), ElementsAre(text("quitwithgame")));
    EXPECT_THAT(server.requests(), IsEmpty());
    tap("okButton");
    // Neither the watched table 3 nor the tournament appears here. The order of the three requests
    // is left open.
    EXPECT_THAT(server.requests(),
                UnorderedElementsAre(request("quitTableConfig", tables[0].id), request("quitTableConfig", tables[1].id),
                                     request("quitTableConfig", tables[2].id)));
    EXPECT_FALSE(isWindowOpen());
}

TEST_F(ClosingTheWindow, ClosesAtOnceBetweenHandsAndForAnObserver) {
    tables.seatPlayer(2);
    tables[2].watch();
    // The hand runs at the table he watches, while his seats at tables 0 and 1 have none, so
    // nothing is asked.
    tables[2].startHand();
    EXPECT_TRUE(closeWindow());
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(ClosingTheWindow, AsksATournamentPlayerWithoutGivingUpHisSeat) {
    NiuniuScript tour(*this, "NIUNIU_tourTable_9_1");
    tour.seatPlayer();
    tour.startHand();
    EXPECT_FALSE(closeWindow());
    EXPECT_THAT(dialogs(), ElementsAre(text("quitwithtournamentgame")));
    tap("okButton");
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_FALSE(isWindowOpen());
}

} // namespace
} // namespace vx
