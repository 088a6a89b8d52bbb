#include "client/session/FakeData.h"

#include "client/model/TournamentData.h"
#include "engine/base/Clock.h"
#include "engine/base/Debug.h"
#include "engine/base/Runtime.h"
#include "engine/net/FrameCodec.h"
#include "engine/net/Package.h"

#include <deque>

namespace vx {

namespace {

constexpr Seconds DELAY_DURATION = 7s;
constexpr const char* SCRIPTED_TABLE = "NIUNIU_normalTable_10021_1";
constexpr const char* SCRIPTED_TOURNAMENT = "NIUNIU_tournament_10021";

struct Step {
    const char* recording;
    Seconds lasts;
};

constexpr auto SCRIPTED_HAND = std::to_array<Step>({
    {"newGameCountdown", DELAY_DURATION},
    {"gameStart", DELAY_DURATION},
    {"dealerNotice", 2s},
    {"multiBetList", DELAY_DURATION},
    {"betBroadCast", DELAY_DURATION},
    {"gameFinish", 15s},
});

/// A recording that serves both games has "{game}" in place of the game's code.
Json readRecording(const QString& name, const QString& gameCode = {}) {
    QByteArray text = Package::Obj().read("offline/" + name + ".json");
    return Json::parse(text.replace("{game}", gameCode.toUtf8())).value_or(Json());
}

/// The name of the recording that answers a request; empty when there is none.
QString recordingFor(const QString& request, const QString& subject) {
    if (request == "ping" || request == "authenticationIn" || request == "suggestCardIn")
        return request;
    const QString gameCode = BaseTableData::getGameCode(subject);
    const bool isNiuniu = gameCode == BaseTableData::GAMECODE_NIUNIU;
    if (!isNiuniu && gameCode != BaseTableData::GAMECODE_VTRX)
        return {};
    if (request == "joinP2PGame")
        return "roomList";
    if (request == "joinRoomCategory")
        return subject.contains("room7") ? "tournamentRoom" : isNiuniu ? "freeRoom" : "";
    if (request == "observeTournament")
        return request + '_' + gameCode;
    if (request == "requestCurrentAwardInfo" || request == "tournamentRegist" || request == "tournamentUnregist")
        return request;
    return {};
}

/// The socket's other end. It hands over one recorded message a frame.
class RecordedStream final : public ByteStream {
public:
    void open(const QString& host, int port) override {
        close();
        if (Debug::DEBUG())
            Debug::log("--> Fake Socket CONNECTING >>>>>> " + host + " : " + numberText(port));
        Clock::Obj().after(connecting, 0ms, [this] {
            Debug::log("--> Fake Socket Response : CONNECTED");
            isOpen_ = true;
            opened();
        });
    }

    bool isOpen() const override { return isOpen_; }

    void write(const QByteArray& bytes) override {
        if (!isOpen_)
            return;
        decoder.append(bytes);
        while (const auto text = decoder.next()) {
            if (Debug::DEBUG())
                Debug::log("--> Fake Socket SEND    >> " + QString::fromUtf8(*text));
            SendSocketRequest(Json::parse(*text).value_or(Json()));
        }
    }

    void close() override {
        isOpen_ = false;
        queue.clear();
        for (Lifetime* activity : {&connecting, &delivery, &hand})
            activity->end();
    }

private:
    void SendSocketRequest(const Json& request) {
        const QString subject = request[1].text();
        if (const QString name = recordingFor(request[0].text(), subject); !name.isEmpty())
            enqueue(readRecording(name, BaseTableData::getGameCode(subject)));
        if (request[0].text() == "authenticationIn")
            playStep(0);
    }

    void playStep(std::size_t index) {
        BaseTableData::requireItem<TournamentData>(SCRIPTED_TOURNAMENT).UpdateTableActorIdList(SCRIPTED_TABLE);
        const Step& step = SCRIPTED_HAND.at(index);
        enqueue(readRecording(step.recording));
        hand.end();
        Clock::Obj().after(hand, step.lasts, [this, index] { playStep((index + 1) % SCRIPTED_HAND.size()); });
    }

    void enqueue(const Json& frames) {
        for (const Json& frame : frames.items()) {
            queue.push_back(frame.serialized());
            if (Debug::DEBUG())
                Debug::log("--> Fake Socket MESSAGE << " + QString::fromUtf8(queue.back()));
        }
        if (!delivery.isInUse())
            handOverNextFrame();
    }

    void handOverNextFrame() {
        if (!queue.empty())
            Clock::Obj().nextFrame(delivery, [this] { handOverOne(); });
    }

    /// The socket hands what it received to the screens in a frame listener of its own. Asking for the next frame only
    /// after this one's message went to the socket puts that listener first, so that the screens get one message a
    /// frame, not two every other frame.
    void handOverOne() {
        const QByteArray bytes = encodeFrame(queue.front());
        queue.pop_front();
        // The socket may close this stream as it receives.
        const Callback<> next(delivery, [this] { handOverNextFrame(); });
        received(bytes);
        next();
    }

    FrameDecoder decoder;
    std::deque<QByteArray> queue;
    bool isOpen_ = false;
    Lifetime connecting;
    Lifetime delivery;
    Lifetime hand;
};

HttpReply recordedReply(const QString& address) {
    for (const QString name : {"auth", "leaderBoard"}) {
        if (address.contains("/HttpServer/" + name + ".mas"))
            return {{}, Json(QJsonObject{{"data", QString::fromUtf8(readRecording(name).serialized())}}).serialized()};
    }
    return {"there is no recording of this request", {}};
}

} // namespace

void FakeData::install() {
    const auto fake = make<FakeData>();
    Runtime::adopt<ByteStreams>(fake);
    Runtime::adopt<HttpTransport>(fake);
}

std::shared_ptr<ByteStream> FakeData::newStream() {
    return make<RecordedStream>();
}

void FakeData::send(const HttpRequest& request, Callback<const HttpReply&> onReply, Callback<qint64, qint64>) {
    // The query may hold what the player typed as a password.
    const QString address = request.url.section('?', 0, 0);
    const HttpReply reply = recordedReply(address);
    if (Debug::DEBUG()) {
        Debug::log("--> Fake Request : " + address);
        Debug::log("--> Fake Response : " + reply.error + QString::fromUtf8(reply.body));
    }
    Clock::Obj().after(lifetime(), 0ms, [onReply, reply] { onReply.callOnce(reply); });
}

} // namespace vx
