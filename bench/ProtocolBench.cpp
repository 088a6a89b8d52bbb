/*
 * Compares the cost of turning network frames into records with the cost of merely inflating and
 * parsing the same bytes, and checks that a short table update does not slow down with the length
 * of the list. The upper helpers make up the messages of a hand and a room full of tables, and
 * frame() packs them as the wire format has them. Both comparisons rest on BestTime, and they
 * report ratios, so the limits depend less on the speed of the machine.
 */
#include "client/protocol/LobbyMessages.h"
#include "client/protocol/Message.h"
#include "engine/base/Compression.h"
#include "engine/base/ManualClock.h"
#include "engine/base/Runtime.h"
#include "engine/net/FrameCodec.h"
#include "support/Figures.h"

#include <QJsonDocument>

#include <span>

namespace vx {
namespace {

constexpr int LISTED_TABLES = 2000;
// The bytes ahead of the compressed text in a frame, which inflateAndParse has to skip by itself.
constexpr int LENGTH_PREFIX = 4;

QString tableId(int number) {
    return "NIUNIU_normalTable_160_" + numberText(number);
}

QJsonObject settings() {
    return {{"creatorActorId", "NIUNIU_tableConfig_160"},
            {"displayName", "Niuniu for beginners"},
            {"seatsPerTable", 6},
            {"currency", "CASH"},
            {"colorCode", "F8CE44"},
            {"betTimeInSec", 8},
            {"minBetAmount", 2},
            {"minJoinAmount", 30},
            {"nextMinBetAmount", 0},
            {"nextMinJoinAmount", 0}};
}

// The envelope gets an actorId only if one is given; the table list goes without.
QByteArray frame(const char* code, const QJsonValue& content, const QString& actorId = {}) {
    QJsonObject envelope{{"messageCode", code}, {"messageContent", content}};
    if (!actorId.isEmpty())
        envelope["actorId"] = actorId;
    return encodeFrame(Json(envelope).serialized());
}

QJsonArray cards(std::initializer_list<int> codes) {
    QJsonArray group;
    for (const int code : codes)
        group.append(QJsonObject{{"value", code}});
    return group;
}

/// A Niuniu hand of six players.
QByteArrayList handFrames() {
    const QString table = tableId(1);
    QJsonObject chips, multipliers;
    QJsonArray results;
    QByteArrayList frames;
    // Six users with two frames each make 12, and the 11 below bring the hand to 23. The loop also
    // fills chips, multipliers and results, so the frames that carry them have to come after it.
    // The frames are not in the order of play.
    for (int user = 19194; user < 19200; ++user) {
        chips[numberText(user)] = 1500.5;
        multipliers[numberText(user)] = 2;
        results.append(QJsonObject{{"userId", user},
                                   {"nickName", "Player"},
                                   {"endChips", 1504.3},
                                   {"winLoseState", "win"},
                                   {"winFromPot", 4},
                                   {"winLoseAmount", 3.8},
                                   {"muckCard", false},
                                   {"handCards", QJsonArray{cards({410, 210, 110}), cards({304, 206})}}});
        frames << frame("playerSnatchDealer", QJsonObject{{"userId", user}, {"snatch", true}}, table)
               << frame("playerMultiBet", QJsonObject{{"userId", user}, {"betTimes", 2}}, table);
    }
    QJsonArray dealt;
    // The group is appended as a single element, so the content is an array that holds one array
    // of five cards.
    dealt.append(cards({410, 210, 110, 304, 206}));
    frames << frame("newGameCountdown", 7, table) << frame("gameStart", QJsonArray{2, settings()}, table)
           << frame("playerChips", chips, table) << frame("snatchDealerNotice", 7, table)
           << frame("dealerNotice", QJsonArray{19194, QJsonArray{19194, 19195}, 2}, table)
           << frame("multiBetList", QJsonArray{1, 2, 3, 4, 5}, table) << frame("betNotice", 7, table)
           << frame("betBroadCast", multipliers, table) << frame("initHand", dealt, table)
           << frame("chooseCardNotice", 7, table) << frame("gameFinish", results, table);
    return frames;
}

// Many fields follow from the id, so that players differ but every run sees the same data. User
// 1000 has 1000 % 997 * 1.25 = 3.75 chips, avatar 4, a bid for dealer and betTimes 0.
QJsonObject player(int userId) {
    const QJsonObject level{{"id", 1001},
                            {"levelName", "Earth Dragon"},
                            {"requiredPoint", 0},
                            {"retentionPoint", 0},
                            {"monthlyYearly", "MONTHLY"}};
    return {{"userId", userId},
            {"nickName", "Player " + numberText(userId)},
            {"chips", userId % 997 * 1.25},
            {"avatarIndex", userId % 12},
            {"backgroundIndex", 0},
            {"currency", "RMB"},
            {"countryCode", "CN"},
            {"membershipId", numberText(userId * 31)},
            {"operatorCode", "35"},
            {"state", "inBet"},
            {"away", false},
            {"disconnect", false},
            {"snatchDealer", userId % 2 == 0},
            {"betTimes", userId % 5},
            {"totalBetAmount", 0},
            {"vipLevel", level},
            {"buyInCashType", "REAL_CASH"}};
}

/// From none to six players sit there, and with two or more a hand is running.
QJsonObject runningTable(int number) {
    QJsonObject seats;
    // Table 9 seats 9 % 7 = 2 players, users 54 and 55, and so has a hand with dealer 54. Table 8
    // seats one and has none. With six ids set aside for each table, no user sits at two.
    for (int seat = 0; seat < number % 7; ++seat)
        seats[numberText(seat)] = player(number * 6 + seat);
    QJsonObject table{{"actorId", tableId(number)},
                      {"roomCategoryId", "NIUNIU_room3"},
                      {"tableInfo", settings()},
                      {"seatedPlayersMap", seats}};
    if (seats.size() >= 2) {
        table["gameRecordId"] = 500'000 + number;
        table["dealerUserId"] = number * 6;
        table["state"] = "choose_card";
    }
    return table;
}

// Every seven tables in a row hold 0 + 1 + ... + 6 = 21 players, so a room of 2,000 tables has
// 5,995.
QJsonObject room(int tables) {
    QJsonArray items;
    for (int number = 0; number < tables; ++number)
        items.append(runningTable(number));
    return {{"roomCategoryId", "NIUNIU_room3"}, {"items", items}};
}

// The yardstick: the least work that gets from a frame to a JSON document. Each frame must be at
// least as long as its prefix, which is cut off unread.
void inflateAndParse(const QByteArrayList& frames) {
    for (const QByteArray& bytes : frames) {
        // The size limit bounds how much text a frame may inflate to.
        const QByteArray text = gunzip(QByteArrayView(bytes).sliced(LENGTH_PREFIX), MAX_FRAME_TEXT_SIZE);
        benchmark::DoNotOptimize(QJsonDocument::fromJson(text));
    }
}

// The full way from bytes to a record: frame, envelope, message. One decoder serves all the
// frames, and since each array holds exactly one whole frame, next() can be asked right after
// append().
void loadRecords(const QByteArrayList& frames) {
    FrameDecoder decoder;
    for (const QByteArray& bytes : frames) {
        decoder.append(bytes);
        // DoNotOptimize keeps the compiler from dropping work whose result nobody reads.
        benchmark::DoNotOptimize(Message::decode(Envelope::parse(decoder.next().value()).value()));
    }
}

/// The shortest of the runs, which is the one that other programs disturbed least.
class BestTime {
public:
    void measure(const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min<Seconds>(best, std::chrono::steady_clock::now() - start);
    }

    double operator/(const BestTime& other) const { return best / other.best; }

private:
    // Starts at the largest value, so the first run always replaces it. Divide only after both
    // sides have measured something.
    Seconds best = Seconds::max();
};

/// Every round starts with an empty registry, so making the tables is measured too.
void compareWithParsing(benchmark::State& state, const QString& figure, const QByteArrayList& frames) {
    BestTime parsing, loading;
    for ([[maybe_unused]] auto round : state) {
        // Made outside the measured work, so setting up the runtime and its clock counts for
        // neither side.
        Runtime runtime;
        Runtime::install<Clock, ManualClock>();
        parsing.measure([&] { inflateAndParse(frames); });
        loading.measure([&] { loadRecords(frames); });
    }
    // The times are divided the other way round to give a ratio of rates. With 4 ms for parsing
    // and 6 ms for loading it is 0.67, and the limit of 0.5 lets loading take twice as long as
    // parsing.
    report(state, figure + ": rate of bytes to records / of inflating and parsing", parsing / loading, "x",
           atLeast(0.5));
}

void handMessages(benchmark::State& state) {
    compareWithParsing(state, "A hand's messages", handFrames());
}
BENCHMARK(handMessages);

void tableList(benchmark::State& state) {
    compareWithParsing(state, "A list of 2,000 tables", {frame("tableListOut", room(LISTED_TABLES))});
}
BENCHMARK(tableList);

void shortUpdate(benchmark::State& state) {
    constexpr int UPDATED_TABLES = 50;
    Runtime runtime;
    TableListOutData shortList, longList;
    shortList.loadFrom(room(UPDATED_TABLES));
    longList.loadFrom(room(LISTED_TABLES));
    const auto updateOfLastTables = [](const TableListOutData& list) {
        MiniTableUpdateData update;
        // The last tables are the dearest for a search from the front. Both updates name 50
        // tables, so only the length of the list differs, and such a search would take far more
        // than 3 times as long among 2,000.
        for (const BaseTableData* table : std::span(list.items()).last(UPDATED_TABLES))
            update.items.emplace_back().actorId = table->actorId;
        return update;
    };
    // Built before the timing starts, so that only apply() is measured.
    const MiniTableUpdateData ofShortList = updateOfLastTables(shortList), ofLongList = updateOfLastTables(longList);

    BestTime inShortList, inLongList;
    for ([[maybe_unused]] auto round : state) {
        inShortList.measure([&] { benchmark::DoNotOptimize(shortList.apply(ofShortList)); });
        inLongList.measure([&] { benchmark::DoNotOptimize(longList.apply(ofLongList)); });
    }
    report(state, "A short update: time among 2,000 tables / among 50", inLongList / inShortList, "x", atMost(3));
}
BENCHMARK(shortUpdate);

} // namespace
} // namespace vx
