/*
 * Answers the report queries from the hand log and from the reader's own account statement. The
 * history and the transactions share Page, which checks the period and paging, counts all matches
 * and keeps one page of them. The functions have one signature, by which Website picks them from a
 * table, and problems come back as an errorCode inside the reply.
 */
#include "practice-server/web/Reports.h"

#include "practice-server/core/Wire.h"

#include <algorithm>
#include <ranges>

namespace vx::practice {
namespace {

constexpr int BAD_QUERY = 400;
constexpr int NO_SUCH_HAND = 404;
constexpr qsizetype LEADERS_LISTED = 20;

QJsonObject failure(int code) {
    return {{"errorCode", code}};
}

/// A client sends the days that its user picked with a fixed offset. It runs on this very machine, so the days are
/// taken in the local zone; otherwise a search for "today" would miss this evening's hands west of that offset.
QDateTime readBound(const Json& text) {
    // Only the clock reading is kept: midnight at +08:00 becomes local midnight. A text without
    // any offset parses as local time and is rejected as invalid, as is one that cannot be parsed,
    // and Page then fails its check.
    const QDateTime bound = QDateTime::fromString(text.text(), Qt::ISODateWithMs);
    return bound.timeSpec() == Qt::LocalTime ? QDateTime() : QDateTime(bound.date(), bound.time());
}

/// Counts the records of a period and keeps those of the one page that was asked for.
class Page {
public:
    // Pages count from 1, so page 3 of size 10 starts at index 20. Page 0 gives a negative start,
    // which isValid rejects. The product is taken in 64 bits so that large numbers do not
    // overflow.
    explicit Page(const Json& query)
        : from(readBound(query["fromDate"])),
          to(readBound(query["toDate"])),
          size(query["pageSize"].integer()),
          first((qint64{query["page"].integer()} - 1) * size) {}

    bool isValid() const { return from.isValid() && to.isValid() && size > 0 && first >= 0; }
    bool covers(const QDateTime& time) const { return time >= from && time <= to; }

    // Must be called for every match, even past the wanted page, because the count becomes the
    // reply's totalCount.
    void add(const QJsonObject& record) {
        if (count++ >= first && records.size() < size)
            records.append(record);
    }

    QJsonObject reply(const QString& listName) const { return {{"totalCount", count}, {listName, records}}; }

private:
    QDateTime from;
    QDateTime to;
    // Has to stay declared before the next member, whose initial value is computed from it.
    int size;
    qint64 first;
    int count = 0;
    QJsonArray records;
};

QJsonObject outline(const PlayedHand& hand) {
    return {
        {"p2pGameCode", gameCode(hand.config->game)},
        {"gameType", "Cash"},
        {"startTime", timeJson(hand.start)},
        {"endTime", timeJson(hand.end)},
    };
}

} // namespace

QJsonObject gameHistory(const House& house, const Account& reader, const Json& query) {
    Page page(query);
    if (!page.isValid())
        return failure(BAD_QUERY);
    // The hand's own code serves as the fallback, so a query that names no game matches both. Any
    // type but "Cash" matches nothing and gives an empty list.
    const auto isWanted = [&](const PlayedHand& hand) {
        const QString code = gameCode(hand.config->game);
        return query["gameType"].text() == "Cash" && hand.config->currency == Currency::Cash &&
               query["p2pGameCode"].text(code) == code && page.covers(hand.start);
    };

    Money total = 0;
    for (const auto& [id, hand] : std::views::reverse(house.log.hands())) {
        const HandResult* result = hand.resultOf(reader);
        if (!result || !isWanted(hand))
            continue;
        // Summed before paging, so the total covers the whole period and not just the listed
        // records.
        total += result->winLose;
        QJsonObject record = outline(hand);
        record["detailId"] = id;
        record["name"] = hand.config->name;
        record["winLose"] = toAmount(result->winLose);
        page.add(record);
    }
    QJsonObject reply = page.reply("recordList");
    reply["totalWinLose"] = toAmount(total);
    return reply;
}

QJsonObject historyDetail(const House& house, const Account& reader, const Json& query) {
    // An unknown id and a hand that the reader did not witness get the same answer.
    const auto found = house.log.hands().find(query["detailId"].integer());
    if (found == house.log.hands().end() || !found->second.witnesses.contains(&reader))
        return failure(NO_SUCH_HAND);
    const PlayedHand& hand = found->second;

    QJsonArray rows;
    for (const HandResult& result : hand.results) {
        rows.append(QJsonObject{
            {"playerId", result.account->id},
            {"playerName", result.account->nickName},
            {"winLose", toAmount(result.winLose)},
            {"hand", groupsJson(result.handSeenBy(reader))},
        });
    }
    QJsonObject detail = outline(hand);
    detail["matchId"] = hand.id;
    detail["tableName"] = hand.config->name;
    detail["tableRake"] = 0;
    detail["totalPot"] = toAmount(hand.pot);
    detail["dealerId"] = hand.dealerId;
    detail["recordList"] = rows;
    return detail;
}

// The house is not needed, but the parameter keeps the signature shared by the endpoints. An
// unknown cash type matches no movement and leaves the list empty.
QJsonObject transactions(const House&, const Account& reader, const Json& query) {
    Page page(query);
    if (!page.isValid())
        return failure(BAD_QUERY);
    const QString type = query["cashType"].text();
    // The statement is walked from its end. Only the balance after a movement is stored, so the
    // previous one is worked out: 70 after a movement of -30 means 100 before it.
    for (const Movement& movement : std::views::reverse(reader.statement())) {
        const bool isWanted = (type == "Cash" && movement.wallet == Wallet::Cash) ||
                              (type == "BonusWallet" && movement.wallet == Wallet::Bonus);
        if (!isWanted || !page.covers(movement.time))
            continue;
        page.add({
            {"date", timeJson(movement.time)},
            {"room", movement.place},
            {"exchangeRate", 1},
            {"winLose", toAmount(movement.amount)},
            {"previousBalance", toAmount(movement.balanceAfter - movement.amount)},
            {"newBalance", toAmount(movement.balanceAfter)},
            {"remark", movement.remark},
        });
    }
    return page.reply("resultList");
}

// Falls back rather than failing: any type but "daily" means all time, and any game code but
// Solvarra's means Niuniu.
QJsonObject leaderBoard(const House& house, const Account&, const Json& query) {
    const bool daily = query["type"].text() == "daily";
    const Game game = query["p2pGameCode"].text() == gameCode(Game::Solvarra) ? Game::Solvarra : Game::Niuniu;
    const auto period = daily ? HandLog::Period::Today : HandLog::Period::AllTime;

    QJsonArray items;
    for (const HandLog::Standing& standing : house.log.winners(game, period, house.now().date())) {
        if (items.size() == LEADERS_LISTED)
            break;
        // The rank follows from the items already listed, so it starts at 1 and equal winnings
        // still get different ranks.
        items.append(QJsonObject{
            {"rank", items.size() + 1},
            {"nickName", standing.account->nickName},
            {"totalAmount", toAmount(standing.winnings)},
            {"currency", standing.account->currency},
            {"countryCode", standing.account->countryCode},
        });
    }
    return {
        {"type", daily ? "daily" : "all"},
        {"onlinePlayerCount", house.accounts.presentCount()},
        {"serverTime", timeText(house.now())},
        {"items", items},
    };
}

} // namespace vx::practice
