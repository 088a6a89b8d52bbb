/*
 * Opens table screens of one tournament after a login and checks how they are reused, found and
 * closed. Opening goes through the handler, which puts a screen on the Director's stack, and the
 * lookups by table or tournament are compared with that stack. The last two tests take the stack
 * down to one screen, by a lost session and by a new authentication.
 */
#include "client/model/TournamentData.h"
#include "client/session/Director.h"
#include "client/session/IGameScreen.h"
#include "screens/table/summary/UISummaryForm.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using namespace testing;

class OpeningTables : public Scenario {
protected:
    OpeningTables() { logIn(); }

    static std::shared_ptr<IGameScreen> open(const QString& actorId) {
        return ShareScreenHandler::GetGameScreenByTable(BaseTableData::requireItem<RealTableData>(actorId));
    }

    const QString first = "NIUNIU_tourTable_5_1";
    const QString second = "NIUNIU_tourTable_5_2";
};

TEST_F(OpeningTables, ATableOpensOnceAndIsThenOnlyBroughtForward) {
    const auto screen = open(first);
    EXPECT_TRUE(open(second)->isShown());
    // Asking for an open table again hands back the same screen, so the stack below holds the
    // lobby and two tables, not four screens.
    EXPECT_EQ(open(first), screen);
    EXPECT_EQ(open("CHESS_normalTable_1_1"), nullptr);

    EXPECT_TRUE(screen->isShown());
    EXPECT_THAT(Director::instance().screens(), SizeIs(3));
    EXPECT_EQ(UISummaryForm::Obj().tableCount(), 2);
}

TEST_F(OpeningTables, OnlyScreensOnTheStackAreFound) {
    auto& tournament = BaseTableData::requireItem<TournamentData>("NIUNIU_tournament_5");
    // The list mixes a table whose screen is closed, an id of no table and an open one, and the
    // search must pass over the first two.
    tournament.TableActorIdList = {first, "nonsense", second};
    open(first)->Close();
    const auto stillOpen = open(second);

    EXPECT_EQ(ShareScreenHandler::GetExistingScreenByTableActorId(first), nullptr);
    EXPECT_THAT(ShareScreenHandler::findMyGamesByTournamentActorId(tournament.actorId), ElementsAre(stillOpen));
    // A table's id is not accepted in place of a tournament's.
    EXPECT_THAT(ShareScreenHandler::findMyGamesByTournamentActorId(second), IsEmpty());
}

TEST_F(OpeningTables, ALostSessionClosesThemAllAndLeavesTheLoginScreenAlone) {
    open(first);
    open(second);
    server.closeConnection();

    EXPECT_THAT(Director::instance().screens(), SizeIs(1));
    EXPECT_THAT(dialogs(), ElementsAre(text("connclose")));
    tap("okButton");
    EXPECT_TRUE(canTap("loginButton"));
}

TEST_F(OpeningTables, AuthenticatingAgainLeavesThemQuietlyAndReturnsToTheLobby) {
    open(first);
    ShareScreenHandler::Reauthenticate();
    advance(1s);

    // The match is exact and ordered: the new connection is proved by a ping before it
    // authenticates, and no request about the table that was left may appear.
    EXPECT_THAT(server.requests(), ElementsAre(request("ping"), requestNamed("authenticationIn")));
    ASSERT_THAT(Director::instance().screens(), SizeIs(1));
    EXPECT_FALSE(Director::instance().GetFocusScreen()->isGameScreen);
}

} // namespace
} // namespace vx
