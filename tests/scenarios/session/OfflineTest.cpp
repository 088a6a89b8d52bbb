/*
 * Runs the client on installed recordings instead of the scripted server and checks what reaches
 * the screens. The fixture installs the recordings, starts, logs in and waits a second, so each
 * test begins with a lobby screen at the front of the stack. The tests then listen on that screen
 * or look at the shown views, and move the clock to let the answers come. Nothing is delivered
 * while the clock stands still, so each request is followed by an advance.
 */
#include "client/model/TournamentData.h"
#include "client/model/UserData.h"
#include "client/protocol/LobbyMessages.h"
#include "client/protocol/NiuniuMessages.h"
#include "client/protocol/Requests.h"
#include "client/protocol/SessionMessages.h"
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
        // The recordings go in before the start, so that the login below already meets them.
        FakeData::install();
        start();
        submitLogin();
        advance(1s);
    }
};

TEST_F(Offline, SeatsThePlayerAndPlaysTheScriptedHandAgainAndAgain) {
    ASSERT_TRUE(ShareScreenHandler::GetExistingScreenByTableActorId("NIUNIU_normalTable_10021_1"));
    // The second pass proves that the script begins anew after a result.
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
    // Reading the counter also clears it, so each entry holds what arrived since the frame before.
    clock.everyFrame(lifetime, [&](double) { deliveredByFrame.push_back(std::exchange(delivered, 0)); });

    advance(8s);
    // Frames without a message are dropped, but one with two would stay as a 2 and fail the match
    // below.
    std::erase(deliveredByFrame, 0);
    EXPECT_THAT(deliveredByFrame, testing::ElementsAre(1, 1, 1, 1, 1, 1, 1));
}

TEST_F(Offline, AnswersEachRequestWithTheRecordingOfItsGameOrNotAtAll) {
    // The lobby asked for its cash room, which only a free table's list answers.
    EXPECT_TRUE(BaseTableData::hasItemByActorId("NIUNIU_normalTable_160_1"));

    Screen& lobby = *Director::instance().screens().front();
    QStringList answers;
    lobby.on<TableListOutData>(lifetime, [&](const TableListOutData& list) { answers << list.roomCategoryId; });
    lobby.on<SuggestCardOutData>(lifetime, [&](const SuggestCardOutData& hint) { answers << hint.tableActorId; });
    lobby.on<PongData>(lifetime, [&] { answers << "pong"; });
    for (const QString room : {"VTRX_room3", "VTRX_room7", "MAHJONG_room7", "NIUNIU_room7"})
        requests::joinRoomCategory(room);
    requests::suggestCardIn("VTRX_normalTable_5_1");
    requests::ping();
    advance(200ms);
    // The order is that of the requests. VTRX_room3 and MAHJONG_room7 get no answer, and the hint
    // names the recorded table, not the VTRX table that was asked about.
    EXPECT_THAT(answers, testing::ElementsAre("VTRX_room7", "NIUNIU_room7", "NIUNIU_normalTable_10021_1", "pong"));
}

TEST_F(Offline, ASecondLoginRestartsTheOneScriptedHandAtItsCountDown) {
    Screen& lobby = *Director::instance().screens().front();
    int starts = 0;
    lobby.on<GameStartData>(lifetime, [&] { ++starts; });
    advance(3s);
    requests::authenticationIn("token", "en", "DOWNLOAD");
    // From the second login no hand starts within 6 s, one has by 7.5 s, and no other follows in
    // the next 30 s. A script still running from the first login would add a start of its own.
    advance(6s);
    EXPECT_EQ(starts, 0);
    advance(1500ms);
    EXPECT_EQ(starts, 1);
    advance(30s);
    EXPECT_EQ(starts, 1);
}

TEST_F(Offline, AnswersTheTournamentRequestsOfBothGames) {
    for (const QString id : {"NIUNIU_tournament_1306", "VTRX_tournament_1306"}) {
        requests::observeTournament(id);
        advance(200ms);
        EXPECT_EQ(BaseTableData::requireItem<TournamentData>(id).rewards.size(), 24);

        requests::tournamentRegist(id, 1);
        advance(200ms);
        // The registration is kept under the tournament's id, and the unregistration below must
        // take that same entry away.
        EXPECT_TRUE(UserData::player().registeredTourInfos.contains(id));
        requests::tournamentUnregist(id);
        advance(200ms);
        EXPECT_FALSE(UserData::player().registeredTourInfos.contains(id));
    }
}

} // namespace
} // namespace vx
