/*
 * Reads the players, winners, blinds and tiles of a table from JSON. readPlayer() fills the fields
 * common to a snapshot's player and a join message; the callers add the seat, which arrives
 * outside the player object. Hand results also pass a nickname on to the shared user record.
 */
#include "client/model/SeatRecords.h"

#include "client/model/UserData.h"
#include "engine/base/Text.h"

namespace vx {

// The range is tested on the double, before the conversion, so a huge number cannot wrap round
// into a valid seat. NaN fails the comparison and gives NO_SEAT.
int seatOf(const Json& position) {
    const double seat = position.number(NO_SEAT);
    return seat >= 0 && seat < SEATS_PER_TABLE ? toInt32(seat) : NO_SEAT;
}

std::optional<SnatchChoice> snatchChoiceOf(const Json& value) {
    const QString answer = value.text();
    if (answer == u"true")
        return SnatchChoice::Dealer;
    if (answer == u"false")
        return SnatchChoice::Reject;
    // Keeps a player without a usable answer apart from one who refused.
    return std::nullopt;
}

void SeatedPlayer::readPlayer(const Json& player) {
    userId = player["userId"].integer();
    nickName = player["nickName"].text();
    chips = player["chips"].number(0);
    state = player["state"].text();
    away = player["away"].truthy();
    disconnect = player["disconnect"].truthy();
    snatchDealer = snatchChoiceOf(player["snatchDealer"]);
    betTimes = player["betTimes"].integer();
    avatarIndex = player["avatarIndex"].integer();
    backgroundIndex = player["backgroundIndex"].integer();
    membershipId = player["membershipId"].text();
    operatorCode = player["operatorCode"].text();
    currency = player["currency"].text();
    countryCode = player["countryCode"].text();
    // Without a level in the data the former one stays.
    if (const Json level = player["vipLevel"]; level.exists())
        vipLevel.loadFrom(level);
}

bool SeatedPlayerData::loadFrom(const Json& data) {
    readPlayer(data);
    totalBetAmount = data["totalBetAmount"].number(0);
    vipAlertStatus = data["vipAlertStatus"].text();
    buyInCashType = walletNamed(data["buyInCashType"].text());
    return true;
}

void PlayerJoinTableData::loadFromData(const SeatedPlayerData& player, int position, const QString& actorId) {
    // Copies the whole common part, its seat included, so the seat must be set afterwards.
    SeatedPlayer::operator=(player);
    serverPos = position;
    tableActorId = actorId;
}

void PlayerJoinTableData::loadFromData(const Json& player, int position, const QString& actorId) {
    readPlayer(player);
    serverPos = position;
    tableActorId = actorId;
}

void PlayerJoinTableData::read(const Json& body) {
    readPlayer(asObject(body[0]));
    serverPos = seatOf(body[1]);
}

void TableWinnerData::loadFromObject(const Json& winner) {
    userId = winner["playerId"].integer();
    playerMuckCard = winner["playerMuckCard"].truthy();
    handTileValues = handOf(winner["winTiles"]);
}

bool PlayerGameFinishData::loadFrom(const Json& data) {
    userId = data["userId"].integer();
    muckCard = data["muckCard"].truthy();
    winFromPot = data["winFromPot"].number();
    winLoseState = data["winLoseState"].text();
    winLoseAmount = data["winLoseAmount"].number();
    // Falls back to winLoseAmount, which therefore has to be read first.
    noRakeWinLose = data["noRakeWinLose"].number(winLoseAmount);
    handTileValues = handOf(data["handTiles"]);
    handCardValues = handOf(data["handCards"]);
    endChips = data["endChips"].number(0);

    // The name lives in the shared record, where nickName() looks it up again. A result without a
    // name leaves that record's name as it was.
    UserData& user = UserData::GetUserById(userId);
    if (const Json name = data["nickName"]; name.exists())
        user.setNickName(name.text());
    return true;
}

QString PlayerGameFinishData::nickName() const {
    return UserData::GetUserById(userId).nickName();
}

bool UserBlindData::loadFrom(const Json& data, int inUserId) {
    const Json type = data["blindType"];
    const double value = data["blindValue"].number(0);
    // NaN needs its own test because it does not equal 0. All checks come before the first write.
    if (!type.truthy() || value == 0 || std::isnan(value))
        return false;
    userId = inUserId;
    // A type "SMALL_BLIND" becomes "smallblind".
    currState = replaceFirst(type.text().toLower(), "_", "");
    amount = value;
    return true;
}

bool TileData::loadFrom(const Json& data) {
    value = data["value"].orElse(data["tile"]).integer();
    x = data["x"].number(0);
    y = data["y"].number(0);
    // A user id of 0 counts as nobody and becomes -1.
    userId = data["userId"].truthy() ? data["userId"].integer() : -1;
    return true;
}

} // namespace vx
