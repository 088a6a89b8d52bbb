/*
 * Helpers with which the records read the server's JSON: hands, integer lists, dates, checks of a
 * value's form, and messages addressed to one table. The date functions build on one another, from
 * raw text to instant to shown text.
 */
#include "client/model/Records.h"

#include "engine/base/DateUtils.h"
#include "engine/base/Guard.h"
#include "engine/base/ISO8601Util.h"

namespace vx {

Hand handOf(const Json& groups) {
    Hand hand;
    // One allowance shared by all groups: after groups of 3 and 2 it is 20 - 5 = 15.
    int left = MOST_PIECES_IN_A_HAND;
    // Empty groups use up none of `left`, so the number of groups needs its own limit.
    for (const Json& group : groups.items(MOST_PIECES_IN_A_HAND)) {
        std::vector<int>& codes = hand.emplace_back();
        for (const Json& piece : group.items(left))
            codes.push_back(piece["value"].integer());
        left -= int(codes.size());
        // Going on would add an empty group for each one remaining.
        if (left == 0)
            break;
    }
    return hand;
}

std::vector<int> integersOf(const Json& list) {
    std::vector<int> integers;
    for (const Json& element : list.items())
        integers.push_back(element.integer());
    return integers;
}

QString dateTextOf(const Json& date) {
    return (date.isArray() ? date[0] : date).text();
}

QDateTime instantOf(const Json& date) {
    return ISO8601Util::parseDateTimeString(dateTextOf(date));
}

QString shownTime(const Json& date, const QString& fallback) {
    const QDateTime instant = instantOf(date);
    // A date that cannot be parsed gets the fallback just like a missing one.
    return instant.isValid() ? DateUtils::formatDateTime(instant) : fallback;
}

Json asList(const Json& value) {
    if (!value.isArray())
        throw Error("a list was expected");
    return value;
}

Json asObject(const Json& value) {
    if (!value.isObject())
        throw Error("an object was expected");
    return value;
}

bool TableMessageData::loadFrom(const Json& content) {
    tableActorId = asList(content)[1].text();
    // The id is set before read() runs, so a record can use it there. On failure it is cleared and
    // the error passed on, so the caller still learns of it.
    try {
        read(content[0]);
    } catch (const Error&) {
        tableActorId.clear();
        throw;
    }
    return true;
}

} // namespace vx
