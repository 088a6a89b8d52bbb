/*
 * Turns the JSON answers of the operator's HTTP endpoints into records whose texts are already
 * translated and formatted, so that pages can show them directly. Some values come from elsewhere:
 * the item of the points store also needs the user, the language and the reference data, which
 * must be in place before it is loaded. Nested lists are loaded first and then completed or sorted
 * by their owner.
 */
#include "client/protocol/HttpReplies.h"

#include "client/config/Language.h"
#include "engine/base/Globalization.h"

namespace vx {

namespace {

// Gives an empty name while there is no system configuration, or when it has no such level.
QString vipLevelName(int levelId) {
    const std::optional<SystemConfigData>& config = ReferenceData::Obj().systemConfig;
    const VipLevelData* level = config ? config->getVipLevel(levelId) : nullptr;
    return level ? level->levelName : QString();
}

} // namespace

bool FPPItemStoreData::loadFrom(const Json& data) {
    const Language& language = Language::Obj();
    itemId = data["itemId"].integer();
    itemName = translatedName(data["itemName"], "-");
    ticketId = data["ticketId"].integer();
    ticketName = data["ticketName"].text();
    urlIcon = ReferenceData::Obj().getFppStoreImageUrl(itemId);
    requiredFpp = data["requiredFpp"].number(0);
    // A missing price counts as 0 and so gets the text for a free item.
    requiredFppStr = requiredFpp <= 0 ? language.text("getfreecoin") : Globalization::formatCurrency(requiredFpp);
    vipUpboundId = data["vipUpboundId"].integer();
    vipDownboundId = data["vipDownboundId"].integer();
    vipUpboundName = vipLevelName(vipUpboundId);
    vipDownboundName = vipLevelName(vipDownboundId);
    restrictLevel = vipDownboundName + ' ' + language.text("to") + ' ' + vipUpboundName;
    // Both bounds are included: with 2 and 4, the levels 2, 3 and 4 may buy. Without a `User`
    // nobody can, so it must be set before loading.
    isCanBuy = User && User->vipLevel.id >= vipDownboundId && User->vipLevel.id <= vipUpboundId;
    valueAmount = data["valueAmount"].number(0);
    limitPerDay = data["limitPerDay"].integer();
    rewardExpiredTime = shownTime(data["rewardExpiredTime"], language.text("noexpiredate"));
    itemExpiredTime = shownTime(data["itemExpiredTime"], language.text("noexpiredate"));
    return true;
}

bool PlayerWinLoseRecordData::loadFrom(const Json& data) {
    playerId = data["playerId"].integer();
    // Takes the name from "player" when "playerName" has no text.
    playerName = data["playerName"].text(data["player"].text());
    winLose = data["winLose"].number();
    place = data["place"].integer();
    handTileValues = handOf(data["hand"]);

    // The dashes stay when the message has no award.
    award = awardWithoutUnit = "-";
    if (data["award"].exists()) {
        PlayerAwardData won;
        won.loadFrom(data["award"]);
        award = won.toString();
        awardWithoutUnit = won.toStringWithoutUnit();
    }
    return true;
}

bool HistoryDetailOutData::loadFrom(const Json& data) {
    p2pGameCode = data["p2pGameCode"].text();
    tableName = translatedName(data["tableName"]);
    tournamentName = translatedName(data["tournamentName"], Language::Obj().text("tournament"));
    tournamentId = data["tournamentId"].integer();
    totalPot = data["totalPot"].number();
    matchId = data["matchId"].integer();
    gameType = data["gameType"].text();
    tableRake = data["tableRake"].number();
    startTime = instantOf(data["startTime"]);
    endTime = instantOf(data["endTime"]);
    dealerId = data["dealerId"].integer(-1);
    loadEach(recordList, data["recordList"]);
    // The rows do not read the dealer themselves, so this has to follow both the reading of
    // `dealerId` and the loading of the list.
    for (PlayerWinLoseRecordData& row : recordList)
        row.dealerId = dealerId;
    return true;
}

bool LeaderBoardPlayerData::loadFrom(const Json& data) {
    nickName = data["nickName"].text();
    totalAmount = data["totalAmount"].number();
    totalAmountStr = Globalization::formatCurrency(totalAmount);
    rank = data["rank"].integer();
    currency = data["currency"].text();
    countryCode = data["countryCode"].text();
    return true;
}

bool LeaderBoardData::loadFrom(const Json& data) {
    type = data["type"].text();
    onlinePlayerCount = data["onlinePlayerCount"].integer();
    serverTime = ServerTime::of(data["serverTime"]);
    loadEach(items, data["items"]);
    // The lowest rank comes first, whatever order the server used. Entries of equal rank may end
    // up in either order.
    std::ranges::sort(items, {}, &LeaderBoardPlayerData::rank);
    return true;
}

} // namespace vx
