/*
 * Builds the contents of an ordinary session's messages anew on each call, so that changing one
 * result does not touch the next. The parts agree with one another: playerInfo and systemConfig
 * take their levels from the same table, and room ids follow from the order of one list of names.
 * The two forms of with lay a test's changes over such an object.
 */
#include "support/scenario/Samples.h"

namespace vx::samples {

namespace {

struct VipLevel {
    const char* name;
    int requiredPoints;
    const char* period;
};

constexpr int LOWEST_VIP_LEVEL = 1001;
// The place in this table decides a level's id, counted from LOWEST_VIP_LEVEL: 1002 is index 1,
// the Fire Dragon. Inserting or moving a row renumbers those after it.
constexpr auto VIP_LEVELS = std::to_array<VipLevel>({
    {"Earth Dragon", 0, "MONTHLY"},
    {"Fire Dragon", 750, "MONTHLY"},
    {"Water Dragon", 3'000, "MONTHLY"},
    {"Wind Dragon", 7'500, "MONTHLY"},
    {"Light Dragon", 100'000, "YEARLY"},
    {"Gold Dragon", 1'000'000, "YEARLY"},
});

// The order gives the room ids, which count from 1: "normal" is NIUNIU_room1 and "free" is
// NIUNIU_room4.
const QStringList ROOM_NAMES{"normal", "sitandgo", "tournament", "free"};

} // namespace

// Works on a copy, so the caller's object stays as it was. The changes go only one level deep: a
// nested object is replaced whole, not merged. Of two changes to one key, the later wins.
QJsonObject with(QJsonObject object, std::initializer_list<std::pair<QString, QJsonValue>> changes) {
    for (const auto& [key, value] : changes)
        object.insert(key, value);
    return object;
}

// A QJsonObject cannot hold an undefined value, so removing a member takes the list form above.
QJsonObject with(QJsonObject object, const QJsonObject& changes) {
    for (const QString& key : changes.keys())
        object.insert(key, changes[key]);
    return object;
}

QJsonObject authenticationReply() {
    return {
        {"httpToken", HTTP_TOKEN},
        {"internalToken", INTERNAL_TOKEN},
        {"accessToken", ACCESS_TOKEN},
        {"lobbyServerDomains", QJsonArray{"lobby.example"}},
        {"lobbyServerSocketPorts", QJsonArray{7000}},
    };
}

QJsonObject vipLevel(int id) {
    // Throws std::out_of_range for an id outside 1001 to 1006. One that is too low becomes a huge
    // index and fails in the same way.
    const VipLevel& level = VIP_LEVELS.at(id - LOWEST_VIP_LEVEL);
    // Keeping a level takes half the points of reaching it, so 750 gives 375.
    return {
        {"id", id},
        {"levelName", level.name},
        {"requiredPoint", level.requiredPoints},
        {"retentionPoint", level.requiredPoints / 2},
        {"monthlyYearly", level.period},
    };
}

QJsonObject systemConfig(const QDateTime& serverTime) {
    QJsonArray levels;
    for (int rank = 0; rank < std::ssize(VIP_LEVELS); ++rank)
        levels.append(vipLevel(LOWEST_VIP_LEVEL + rank));
    // The server's time is written with an offset of eight hours: noon in UTC reads 20:00+08:00,
    // which is the same instant.
    return {
        {"defaultCurrency", "RMB"},
        {"fppStoreImageUrlPrefix", "https://store.example/items"},
        {"serverTime", serverTime.toOffsetFromUtc(8 * 3600).toString(Qt::ISODateWithMs)},
        {"maxBetTimeInFastTable", 5},
        {"vipLevels", levels},
    };
}

QJsonArray p2pGameList() {
    return {QJsonObject{{"code", "NIUNIU"}}, QJsonObject{{"code", "VTRX"}}};
}

// The 1,500 monthly points fit level 1002, which needs 750, and fall short of the 3,000 for level
// 1003. A test that changes one may have to change the other.
QJsonObject playerInfo() {
    return {
        {"id", PLAYER_ID},
        {"nickName", "Ann"},
        {"membershipId", "member1001"},
        {"operatorCode", "35"},
        {"trialUser", false},
        {"avatarIndex", 3},
        {"backgroundIndex", 0},
        {"countryCode", "CN"},
        {"currency", "RMB"},
        {"currencyRate", 1},
        {"cash", 5'000},
        {"bonusWallet", 200},
        {"playMoney", 10'000},
        {"totalFrequentPlayerPoint", 1'200},
        {"totalFppEarned", 1'500},
        {"totalMonthlyVipPoint", 1'500},
        {"totalYearlyVipPoint", 4'000},
        {"remainEarnDaysForUpgrade", 20},
        {"remainEarnDaysForDowngrade", 20},
        {"rolloverClaimCount", 0},
        {"vipAlertStatus", "UNCHANGED"},
        {"vipLevel", vipLevel(1002)},
        {"tickets", QJsonArray()},
        {"registeredTourInfos", QJsonArray()},
        {"fppStoreItemInfos", QJsonArray()},
        {"userAvatarInfos", QJsonArray()},
    };
}

QString roomId(const QString& roomName, const QString& gameCode) {
    // An unknown name is not an error: its index of -1 gives room 0.
    return QString("%1_room%2").arg(gameCode).arg(ROOM_NAMES.indexOf(roomName) + 1);
}

QJsonArray roomList(const QString& gameCode) {
    QJsonArray rooms;
    for (const QString& name : ROOM_NAMES)
        rooms.append(QJsonObject{{"id", roomId(name, gameCode)}, {"name", name}, {"displayName", name}});
    return rooms;
}

} // namespace vx::samples
