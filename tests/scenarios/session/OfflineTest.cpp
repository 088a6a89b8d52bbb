#include "client/model/TournamentData.h"
#include "client/model/UserData.h"
#include "client/protocol/NiuniuMessages.h"
#include "client/protocol/Requests.h"
#include "client/protocol/TableMessages.h"
#include "client/protocol/TournamentMessages.h"
#include "client/session/Director.h"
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

TEST_F(Offline, HandsOverOneRecordedMessageAFrame) {
    Screen& lobby = *Director::instance().screens().front();
    int delivered = 0;
    const auto count = [&] { ++delivered; };
    lobby.on<GameStartData>(lifetime, count);
    lobby.on<PlayerChipsData>(lifetime, count);
    lobby.on<BlindUpdateData>(lifetime, count);
    lobby.on<SnatchDealerNoticeData>(lifetime, count);
    lobby.on<PlayerSnatchDealerData>(lifetime, count);
    std::vector<int> deliveredByFrame;
    clock.everyFrame(lifetime, [&](double) { deliveredByFrame.push_back(std::exchange(delivered, 0)); });

    advance(8s);
    std::erase(deliveredByFrame, 0);
    EXPECT_THAT(deliveredByFrame, testing::ElementsAre(1, 1, 1, 1, 1, 1, 1));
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
