/*
 * Reads the table messages that both games share. Some bodies are lists read by position, others
 * are objects read by name. Three of the `read` methods choose the layout by the game code that
 * `tableActorId` yields, so the id has to be set before they run.
 */
#include "client/protocol/TableMessages.h"

namespace vx {

namespace {

/// Reads `{"<user id>": number, ...}` into two lists of the same order.
void readByUser(const Json& object, std::vector<int>& userIds, std::vector<double>& numbers) {
    userIds.clear();
    numbers.clear();
    // Both lists grow in the same pass, so the same index means the same user in each: `{"7": 50}`
    // adds 7 to one and 50 to the other.
    for (const auto& [userId, value] : object.members()) {
        userIds.push_back(toInt32(parseNumber(userId)));
        numbers.push_back(value.number());
    }
}

int countedFromOne(const Json& index) {
    // Turns a count from 0 into a count from 1, so 0 becomes 1 and 4 becomes 5. That leaves -1
    // free to mark an index that was left out.
    return index.exists() ? toInt32(index.number() + 1) : -1;
}

} // namespace

bool TableIdMessageData::loadFrom(const Json& content) {
    tableActorId = content.text();
    return true;
}

bool TableUpdateData::loadFrom(const Json& content) {
    actorId = content[1].text();
    RealTableData::loadFrom(content[0]);
    // Set only once the snapshot has loaded. If the load throws, the id keeps its former value,
    // which is empty in a fresh object.
    tableActorId = actorId;
    return true;
}

void PlayerQuitData::read(const Json& body) {
    userId = asObject(body)["userId"].integer();
    dontObserve = body["dontObserve"].truthy();
}

bool PlayerQuitObserveData::loadFrom(const Json& content) {
    tableActorId = content["tableActorId"].text();
    return true;
}

void PlayerRebuyData::read(const Json& body) {
    userId = asList(body)[0].integer();
    buyInAmount = body[1].number(0);
}

void PlayerChipsData::read(const Json& body) {
    readByUser(body, userIds, chips);
}

void PlayerConnectStatusData::read(const Json& body) {
    userId = asObject(body)["playerId"].integer();
    // Only this exact text counts as connected; every other status means disconnected.
    connected = body["status"].text() == u"connected";
    disconnectExtraTime = body["disconnectExtraTime"].number(0);
}

bool BuyinRangeData::loadFrom(const Json& content) {
    tableActorId = content["tableActorId"].text();
    minBuyInAmount = content["minBuyInAmount"].number(0);
    maxBuyInAmount = content["maxBuyInAmount"].number(0);
    extraBuyInAmount = content["extraBuyInAmount"].number(0);
    return true;
}

void TableChatOutData::read(const Json& body) {
    userid = asList(body)[0].integer();
    msg = body[1].text();
}

void ReturnMoneyData::read(const Json& body) {
    money = asList(body)[0].number(0);
    userId = body[1].integer();
}

void GameStartData::read(const Json& body) {
    curHandId = body[0].integer();
    tableInfo.loadFrom(asObject(body[1]));
}

void BetNoticeData::read(const Json& body) {
    // The body doesn't say which game it belongs to, so the table's id has to. Each game fills its
    // own fields only, and for an unknown game code they all keep their values.
    const QString gameCode = BaseTableData::getGameCode(tableActorId);
    if (gameCode == BaseTableData::GAMECODE_VTRX) {
        userId = asList(body)[0].integer();
        time = body[1].number();
        lowestBetAmount = body[2].number();
        lowestRaiseAmount = body[3].number();
    } else if (gameCode == BaseTableData::GAMECODE_NIUNIU) {
        countdown = body.number(0);
    }
}

void BetBroadCastData::read(const Json& body) {
    const QString gameCode = BaseTableData::getGameCode(tableActorId);
    if (gameCode == BaseTableData::GAMECODE_VTRX) {
        userId = asList(body)[0].integer();
        amount = body[1].number();
    } else if (gameCode == BaseTableData::GAMECODE_NIUNIU) {
        // Here the body is an object from user id to number, not a list as in the branch above.
        readByUser(body, userIdList, amountList);
    }
}

void DealerNoticeData::read(const Json& body) {
    userId = asList(body)[0].integer();
    // Unlike in the two bet messages, every game code other than VTRX takes the second layout,
    // even an unknown one.
    if (BaseTableData::getGameCode(tableActorId) == BaseTableData::GAMECODE_VTRX) {
        lastDealerPosition = countedFromOne(body[1]);
        randomNumber = countedFromOne(body[2]);
    } else {
        snatchingIds = integersOf(body[1]);
        animationCountdownSec = body[2].number(0);
    }
}

bool TournamentTableCloseData::loadFrom(const Json& content) {
    tourTableActorId = content[0].text();
    tourActorId = content[1].text();
    return true;
}

} // namespace vx
