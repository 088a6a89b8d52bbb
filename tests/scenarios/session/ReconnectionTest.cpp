#include "client/protocol/GameScreenData.h"
#include "client/session/Director.h"
#include "client/session/IGameScreen.h"
#include "client/session/Screen.h"
#include "client/session/ShareScreenHandler.h"
#include "support/Scenario.h"
#include "support/scenario/PracticeBridge.h"

namespace vx {
namespace {

using namespace testing;

/// The practice server keeps the seat of a player whose connection broke, and shows him his table when he is back.
class Reconnection : public Scenario, public WithParamInterface<const char*> {
protected:
    void SetUp() override {
        start();
        practice.logIn();
        tableId = practice.sitDown();
        practice.deliver = [this](const QJsonObject& envelope) {
            server.post(envelope);
            if (envelope["actorId"] == tableId)
                tableMessages << envelope["messageCode"].toString();
        };
        practice.requested.connect(lifetime, [this](const Json& request) {
            if (request[1].text() == tableId)
                moves << request[0].text();
        });
    }

    /// Makes the player's moves until the table has sent that message.
    void playUntil(const QString& code) {
        tableMessages.clear();
        const auto deadline = clock.elapsed() + 3min;
        while (!tableMessages.contains(code)) {
            ASSERT_LT(clock.elapsed(), deadline) << "The table never sent " << code.toStdString();
            practice.makeMove();
            advance(500ms);
        }
    }

    std::shared_ptr<IGameScreen> table() const { return ShareScreenHandler::GetExistingScreenByTableActorId(tableId); }

    static QString reconnecting(const QString& attempt) { return text("connfail").replace("{count}", attempt); }

    PracticeBridge practice{*this, GetParam(), 11};
    QString tableId;
    QStringList tableMessages;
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
