#include "client/protocol/GameScreenData.h"
#include "client/session/IGameScreen.h"
#include "support/Scenario.h"
#include "support/scenario/PracticeBridge.h"

namespace vx {
namespace {

using namespace testing;

/// What follows a cut in the same burst of messages is lost, so it takes several hands to cut after each of them.
class CutConnection : public Scenario, public WithParamInterface<const char*> {
protected:
    void SetUp() override {
        start();
        practice.logIn();
        tableId = practice.sitDown();
        practice.deliver = [this](const QJsonObject& envelope) { deliver(envelope); };
    }

    void deliver(const QJsonObject& envelope) {
        if (isSilent)
            return;
        server.post(envelope);
        if (practice.isHeld || envelope["actorId"] != tableId)
            return;
        const QString code = envelope["messageCode"].toString();
        const QString step = std::exchange(previousCode, code) + " > " + code;
        if (cuts.contains(step)) {
            finishesSinceCut += code == "gameFinish";
            return;
        }
        cuts << step;
        finishesSinceCut = 0;
        // The client handles the message first, and hears nothing more.
        practice.isHeld = isSilent = true;
    }

    void cutAndComeBack() {
        clock.advanceFrames(2);
        isSilent = false;
        if (cuts.size() % 2 == 0 || cuts.size() == 1)
            server.breakConnection();
        else
            server.closeConnection();
        // A break is mended by the client, a close ends the session. After the second cut the server also stays silent
        // for longer than the client waits, so that the player has to log in again.
        advance(cuts.size() == 2 ? 10min : 1s);

        for (int alerts = 0; alerts < 3 && !dialogs().isEmpty(); ++alerts) {
            tap("okButton");
            advance(1s);
        }
        if (isShown("loginButton"))
            submitLogin();
        advanceUntil([this] { return server.isConnected() && table() && table()->isShown(); });
        advance(1s);
        practice.isHeld = false;
    }

    std::shared_ptr<IGameScreen> table() const { return ShareScreenHandler::GetExistingScreenByTableActorId(tableId); }

    PracticeBridge practice{*this, GetParam(), 7};
    QString tableId;
    QString previousCode;
    /// Each kind of message is cut after once for each kind that it can follow.
    QStringList cuts;
    int finishesSinceCut = 0;
    bool isSilent = false;
};

TEST_P(CutConnection, AfterAnyMessageOfAHandThePlayerGetsBackToHisSeat) {
    const auto deadline = clock.elapsed() + 30min;
    while (finishesSinceCut < 2) {
        ASSERT_LT(clock.elapsed(), deadline) << "No hand ran to its end.";
        practice.makeMove();
        advance(500ms);
        if (!practice.isHeld)
            continue;

        SCOPED_TRACE("after " + cuts.back().toStdString());
        cutAndComeBack();
        ASSERT_EQ(table()->gameData().gameMode, GameScreenData::MODE_PLAY);
        ASSERT_THAT(dialogs(), IsEmpty());
        ASSERT_THAT(takeFailures(), IsEmpty());
    }
    EXPECT_THAT(cuts, IsSupersetOf({hasText("> gameStart"), hasText("> initHand"), hasText("> gameFinish")}));
}

INSTANTIATE_TEST_SUITE_P(Editions, CutConnection, Values("NIUNIU", "VTRX"));

} // namespace
} // namespace vx
