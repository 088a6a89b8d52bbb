#include "client/model/UserData.h"
#include "engine/display/Painter.h"
#include "support/Scenario.h"
#include "support/Spoil.h"
#include "support/scenario/NiuniuScript.h"
#include "support/scenario/PracticeBridge.h"
#include "support/scenario/SolvarraScript.h"

#include <QDir>

#include <iostream>

namespace vx {
namespace {

using namespace testing;

const QStringList ONLY_BY_TAP{"joinRegularTable",
                              "betIn",
                              "discardIn",
                              "snatchDealerIn",
                              "multiBetIn",
                              "chooseCardIn",
                              "suggestCardIn",
                              "tournamentRegist",
                              "tournamentUnregist",
                              "requestBuyFppStoreItem",
                              "requestClaimBonusWalletRollover"};
/// An earlier tap can order these, as it can a check, which is a bet of nothing.
const QStringList BY_STANDING_ORDER{"foldIn", "regularTableRebuyin", "awayMessage"};

int setting(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

/// The fuzzer's seeds hold every code. They are made to speak of this player and this table.
std::vector<QJsonObject> readSamples(const QString& tableId) {
    std::vector<QJsonObject> samples;
    const QDir folder(VX_SOURCE_DIR "/tests/fuzz/corpus/messages");
    const QByteArray player = QByteArray::number(UserData::player().id);
    for (const QString& name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QFile::ReadOnly))
            throw Error("cannot read " + name);
        QByteArray lines = file.readAll().trimmed();
        lines.replace("NIUNIU_normalTable_160_1", tableId.toUtf8()).replace("VTRX_normalTable_7_2", tableId.toUtf8());
        lines.replace("d\":7,", "d\":" + player + ',').replace("\"7\":", '"' + player + "\":");
        for (const QByteArray& line : lines.split('\n'))
            samples.push_back(Json::parse(line).value().raw().toObject());
    }
    return samples;
}

/// One session against a practice server whose messages are spoilt, dropped, repeated and mixed with samples of every
/// code. The seed decides everything, also whether the player is at a table and whether he touches anything.
class Assault : public ScriptedClient {
public:
    Assault(const QString& gameCode, unsigned seed)
        : practice(*this, gameCode, seed), random(seed), isAtTable(seed % 4 != 0), playerTaps(seed % 3 != 0) {
        random.discard(3);
        start();
        practice.logIn();
        pool = readSamples(isAtTable ? practice.sitDown() : gameCode + "_normalTable_160_1");
        practice.requested.connect(lifetime, [this](const Json& request) { judge(request); });
        practice.deliver = [this](const QJsonObject& envelope) { tamperWith(envelope); };
    }

    /// Gives the number of messages sent.
    int run() {
        for (int step = 0; step < STEPS && server.isConnected(); ++step) {
            act();
            for (const QString& failure : takeFailures())
                ADD_FAILURE() << failure.toStdString() << "\nafter " << lastMessage.toStdString();
        }
        snapshot(stage(), 0.25);
        return messages;
    }

private:
    static constexpr int STEPS = 600;

    bool oneIn(unsigned count) { return random() % count == 0; }

    void act() {
        if (oneIn(100))
            clock.stall(1s * (random() % 120));
        else if (oneIn(100))
            clock.setNow(clock.now().addSecs(qint64(random() % 200'000) - 100'000));
        else if (oneIn(15))
            advance(100ms * (random() % 30));
        else if (playerTaps && oneIn(6))
            tapSomewhere();
        else
            sendSample();
        clock.advanceFrames();
    }

    void sendSample() {
        const QJsonObject sample = pool[random() % pool.size()];
        if (sample["messageCode"] != "multiLogin" || oneIn(10))
            post(oneIn(3) ? sample : spoilt(sample));
    }

    void tamperWith(const QJsonObject& envelope) {
        pool.push_back(envelope);
        if (!oneIn(20))
            post(oneIn(5) ? spoilt(envelope) : envelope);
    }

    QJsonObject spoilt(QJsonObject envelope) {
        do {
            const QString key = oneIn(20) ? "actorId" : "messageContent";
            envelope.insert(key, spoil(envelope.value(key), random));
        } while (oneIn(2));
        return envelope;
    }

    void post(const QJsonObject& envelope) {
        lastMessage = Json(envelope).serialized();
        if (qEnvironmentVariableIsSet("VX_HOSTILE_TRACE"))
            std::cerr << lastMessage.toStdString() << '\n';
        ++messages;
        server.post(envelope);
    }

    void tapSomewhere() {
        isTapping = hasTapped = true;
        if (canTap("okButton") && !oneIn(4)) {
            tap("okButton");
        } else if (oneIn(4)) {
            practice.makeMove();
        } else {
            const auto shown = viewsOf<DisplayObject>();
            tapAt(middleOf(*shown[random() % shown.size()]));
        }
        isTapping = false;
    }

    void judge(const Json& request) const {
        const QString name = request[0].text();
        const bool canBeOrdered = BY_STANDING_ORDER.contains(name) || (name == "betIn" && request[2].text() == "0");
        if (canBeOrdered ? !hasTapped : ONLY_BY_TAP.contains(name) && !isTapping)
            ADD_FAILURE() << "Nobody asked for " << request.serialized().toStdString() << "\nafter "
                          << lastMessage.toStdString();
    }

    std::vector<QJsonObject> pool;
    PracticeBridge practice;
    std::minstd_rand random;
    const bool isAtTable;
    const bool playerTaps;
    bool isTapping = false;
    bool hasTapped = false;
    int messages = 0;
    QByteArray lastMessage;
};

class HostileMessages : public Scenario {};

TEST_F(HostileMessages, ATableOfAGameThatTheEditionLacksIsNotOpened) {
    logIn();
    server.send("availableTable", QJsonArray{"NIUNIU_tableConfig_160", "VTRX_tourTable_1_1"});
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_TRUE(canTap("cashGameButton"));
}

class HostileServer : public TestWithParam<const char*> {};

TEST_P(HostileServer, CannotBreakTheClientOrMoveForThePlayer) {
    int seed = setting("VX_HOSTILE_SEED", 1);
    for (int left = setting("VX_HOSTILE_MESSAGES", 2'000); left > 0; ++seed) {
        // A crash leaves no trace of GoogleTest's, so the seed goes out first.
        std::cerr << "VX_HOSTILE_SEED=" << seed << '\n';
        left -= std::max(Assault(GetParam(), seed).run(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, HostileServer, Values("NIUNIU", "VTRX"));

class LongLists : public Scenario, public WithParamInterface<const char*> {
protected:
    /// Seats the player at a table of the edition's game, and deals him in.
    TableScript& sitAndDeal() {
        if (QString(GetParam()) == "NIUNIU") {
            NiuniuScript& table = niuniu.emplace(*this);
            table.seatPlayer();
            table.playUntilChoosing(1);
            return table;
        }
        SolvarraScript& table = solvarra.emplace(*this);
        table.seatPlayer();
        table.deal();
        return table;
    }

    std::optional<NiuniuScript> niuniu;
    std::optional<SolvarraScript> solvarra;
};

/// Each list of each sample, a thousand long, goes to a player at a table. The client takes no more of a hand, a pile
/// or a list of seats than a table holds, so no message makes a view for each element.
TEST_P(LongLists, MakeNoMoreViewsThanATableOrAPageHolds) {
    options.deployment = {{"lobbyGame", GetParam()}};
    logIn();
    const QString tableId = sitAndDeal().id;
    for (const QJsonObject& sample : readSamples(tableId)) {
        if (sample["messageCode"] == "multiLogin")
            continue;
        for (const QJsonValue& content : withLongLists(sample["messageContent"], 1'000)) {
            QJsonObject envelope = sample;
            envelope["messageContent"] = content;
            const int objects = Managed::liveCount();
            server.send(envelope);
            EXPECT_LT(Managed::liveCount() - objects, 1'000) << Json(envelope).serialized().left(200).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, LongLists, Values("NIUNIU", "VTRX"));

} // namespace
} // namespace vx
