#include "client/protocol/GameScreenData.h"
#include "client/session/Director.h"
#include "client/session/IGameScreen.h"
#include "client/session/Screen.h"
#include "client/session/ShareScreenHandler.h"
#include "support/scenario/PracticeTable.h"

namespace vx {
namespace {

using namespace testing;

/// The practice server keeps the seat of a player whose connection broke, and shows him his table when he is back.
class Reconnection : public PracticeTable, public WithParamInterface<const char*> {
protected:
    Reconnection() : PracticeTable(GetParam()) {}

    void SetUp() override {
        PracticeTable::SetUp();
        practice.requested.connect(lifetime, [this](const Json& request) {
            if (request[1].text() == tableId)
                moves << request[0].text();
        });
    }

    std::shared_ptr<IGameScreen> table() const { return ShareScreenHandler::GetExistingScreenByTableActorId(tableId); }

    static QString reconnecting(const QString& attempt) { return text("connfail").replace("{count}", attempt); }

    QStringList moves;
};

TEST_P(Reconnection, ACutInTheMiddleOfAHandBringsBackTheSeatAndTheHandWithoutALogin) {
    // The login names a spare port, which could stand in for the first cut's reconnection but not for the second's.
    for (int cut = 1; cut <= 2; ++cut) {
        SCOPED_TRACE("cut " + std::to_string(cut));
        playUntil("initHand");
        ASSERT_FALSE(HasFatalFailure());
        practice.isHeld = true;
        tableMessages.clear();
        moves.clear();

        server.breakConnection();
        EXPECT_THAT(dialogs(), ElementsAre(reconnecting("1")));
        advance(1s);
        EXPECT_THAT(dialogs(), IsEmpty());
        EXPECT_THAT(tableMessages, Contains("tableReconnectMessage"));
        ASSERT_TRUE(table());
        EXPECT_EQ(Director::instance().GetFocusScreen(), dynamic_cast<Screen*>(table().get()));
        EXPECT_EQ(table()->gameData().gameMode, GameScreenData::MODE_PLAY);

        practice.isHeld = false;
        playUntil("gameFinish");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_THAT(moves, Not(IsEmpty())) << "The player had no turn after he was back.";
    }
    EXPECT_THAT(server.http.requests("auth.mas"), SizeIs(1));
    EXPECT_FALSE(isShown("loginButton"));
    EXPECT_THAT(takeFailures(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Editions, Reconnection, Values("NIUNIU", "VTRX"));

} // namespace
} // namespace vx
