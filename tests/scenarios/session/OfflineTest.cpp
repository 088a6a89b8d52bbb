#include "client/model/TournamentData.h"
#include "client/model/UserData.h"
#include "client/protocol/Requests.h"
#include "client/session/FakeData.h"
#include "client/session/ShareScreenHandler.h"
#include "support/Scenario.h"

namespace vx {
namespace {

/// The recordings take the place of the scripted `server`, which these tests must therefore leave alone.
class Offline : public Scenario {
protected:
    Offline() {
        FakeData::install();
        start();
        submitLogin();
        advance(1s);
    }
};

TEST_F(Offline, SeatsThePlayerAndPlaysTheScriptedHandAgainAndAgain) {
    ASSERT_TRUE(ShareScreenHandler::GetExistingScreenByTableActorId("NIUNIU_normalTable_10021_1"));
    for (int hand = 0; hand < 2; ++hand) {
        advanceUntil([] { return isShown("buttonDealerAccept"); }, 25s);
        advanceUntil([] { return isShown("buttonHint"); }, 20s);
        advanceUntil([] { return isShown("resultAnimation"); }, 20s);
    }
    EXPECT_THAT(dialogs(), testing::IsEmpty());
}

TEST_F(Offline, AnswersTheTournamentRequestsOfBothGames) {
    for (const QString id : {"NIUNIU_tournament_1306", "VTRX_tournament_1306"}) {
        requests::observeTournament(id);
        advance(200ms);
        EXPECT_EQ(BaseTableData::requireItem<TournamentData>(id).rewards.size(), 24);

        requests::tournamentRegist(id, 1);
        advance(200ms);
        EXPECT_TRUE(UserData::player().registeredTourInfos.contains(id));
        requests::tournamentUnregist(id);
        advance(200ms);
        EXPECT_FALSE(UserData::player().registeredTourInfos.contains(id));
    }
}

} // namespace
} // namespace vx
