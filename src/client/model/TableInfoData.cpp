/*
 * Reads a table's settings, its current and next blind levels and a tournament's betting structure
 * from JSON, and formats some of the amounts for display. A table load reads the plain settings
 * first, then hands the same object to two BlindInfoData records and copies their minimums back
 * into fields of its own. Settings can also be copied from another record, and wasRead tells
 * whether that record has anything to give. In a betting structure, the game code handed down from
 * the list to each level picks the amounts that are read.
 */
#include "client/model/TableInfoData.h"

#include "client/model/TableData.h"

namespace vx {

namespace {

/// Reads "F8CE44"; any other text gives 0.
quint32 colorOf(const Json& color) {
    // A failed parse gives 0, which is also the mark of an unset colour, so the next load may
    // still fill it.
    return color.text().toUInt(nullptr, 16);
}

} // namespace

bool BlindInfoData::loadFrom(const Json& data) {
    minBetAmount = data["minBetAmount"].number(0);
    minJoinAmount = data["minJoinAmount"].number(0);
    smallBlind = data["smallBlind"].number(0);
    bigBlind = data["bigBlind"].number(0);
    ante = data["ante"].number(0);
    return true;
}

bool BlindInfoData::loadFromNext(const Json& data) {
    minBetAmount = data["nextMinBetAmount"].number(0);
    minJoinAmount = data["nextMinJoinAmount"].number(0);
    smallBlind = data["nextSmallBlind"].number(0);
    bigBlind = data["nextBigBlind"].number(0);
    ante = data["nextAnte"].number(0);
    return true;
}

bool TableInfoData::loadFrom(const Json& data) {
    // A content that is no object leaves the settings marked as unread, and the copying overload
    // then refuses them.
    wasRead = data.isObject();
    if (colorCode == 0) {
        const Json color = data["colorCode"];
        // The default is not 0, so it counts as a set colour and later loads through this method
        // keep it.
        colorCode = color.exists() ? colorOf(color) : DEFAULT_COLOR;
    }
    creatorActorId = data["creatorActorId"].text();
    displayName = data["displayName"].text();
    currency = data["currency"].text();
    // Keeps a count from the server between 0 and the largest hand, whatever was sent.
    playerHandSize = std::clamp(data["playerHandSize"].integer(), 0, MOST_PIECES_IN_A_HAND);
    discardType = data["discardType"].text();
    seatsPerTable = data["seatsPerTable"].integer();
    betTimeInSec = data["betTimeInSec"].integer();
    minBuyInAmount = data["minBuyInAmount"].number(0);
    maxBuyInAmount = data["maxBuyInAmount"].number(0);
    rakeRate = data["rakeRate"].number(0);
    currentBlindInfo.loadFrom(data);
    nextBlindInfo.loadFromNext(data);
    // These four fields repeat values from the blind records, so they must be copied after both
    // records are loaded.
    minBetAmount = currentBlindInfo.minBetAmount;
    minJoinAmount = currentBlindInfo.minJoinAmount;
    nextMinBetAmount = nextBlindInfo.minBetAmount;
    nextMinJoinAmount = nextBlindInfo.minJoinAmount;
    return true;
}

bool TableInfoData::loadFrom(const TableInfoData& other) {
    if (!other.wasRead)
        return false;
    // The assignment below overwrites every field, so the colour to keep is chosen first: an own
    // 0x112233 survives, while an own 0 gives way to the other record's colour.
    const quint32 color = colorCode == 0 ? other.colorCode : colorCode;
    *this = other;
    colorCode = color;
    return true;
}

void TableInfoData::loadFromTable(const Json& table) {
    const Json info = Json::indexed(table["tableInfo"]);
    if (!info.exists())
        return;
    // Must run before the colour beside it is read, because that one is assigned without a test
    // and so wins.
    loadFrom(info);
    if (const Json color = table["colorCode"]; color.exists())
        colorCode = colorOf(color);
}

QString TableInfoData::buyinDisplayStr() const {
    const QString gameCode = BaseTableData::getGameCode(creatorActorId);
    if (gameCode == BaseTableData::GAMECODE_VTRX)
        return numberText(minBuyInAmount) + '/' + numberText(maxBuyInAmount);
    return gameCode == BaseTableData::GAMECODE_NIUNIU ? numberText(minJoinAmount) : QString();
}

QString TableInfoData::blindDisplayStr() const {
    return numberText(smallBlind()) + '/' + numberText(bigBlind());
}

bool BetConfigData::loadFrom(const Json& data) {
    // Fills the amounts of one game and leaves the others at 0; under a third game code nothing is
    // read, not even the time.
    if (gameCode == BaseTableData::GAMECODE_VTRX) {
        smallBlind = data["smallBlind"].number();
        bigBlind = data["bigBlind"].number();
        ante = data["ante"].number();
        time = data["time"].number();
    } else if (gameCode == BaseTableData::GAMECODE_NIUNIU) {
        minBetAmount = data["minBetAmount"].number();
        minJoinAmount = data["minJoinAmount"].number();
        time = data["time"].number();
    }
    return true;
}

bool BettingConfigsData::loadFrom(const Json& data) {
    // A reload replaces the old levels. Each new level gets the game code at construction, as its
    // loadFrom branches on it.
    list.clear();
    for (const Json& level : data.items())
        list.emplace_back(gameCode).loadFrom(level);
    return true;
}

} // namespace vx
