/*
 * Keeps the finished hands and running totals of cash winnings. add updates the totals for all
 * time and for the current day before it stores the hand, and winners reads them back as a
 * ranking. The log stores pointers to accounts and configurations, so these must outlive it.
 */
#include "practice-server/tables/HandLog.h"

#include <algorithm>
#include <utility>

namespace vx::practice {

Groups HandResult::handSeenBy(const Account& viewer) const {
    if (!concealed || &viewer == account)
        return hand;
    // The backs form a single group, because keeping the groups would reveal how the hand was
    // split.
    Pieces backs;
    for (const Pieces& group : hand)
        backs.insert(backs.end(), group.size(), FACE_DOWN);
    return {backs};
}

const HandResult* PlayedHand::resultOf(const Account& account) const {
    const auto found = std::ranges::find(results, &account, &HandResult::account);
    return found == results.end() ? nullptr : &*found;
}

void HandLog::add(PlayedHand hand) {
    // The daily totals belong to the date on which the latest hand ended. The first hand with
    // another date empties them before it is counted.
    if (std::exchange(day, hand.end.date()) != hand.end.date())
        daily.clear();
    if (hand.config->currency == Currency::Cash) {
        for (Standings* standings : {&allTime[hand.config->game], &daily[hand.config->game]}) {
            for (const HandResult& result : hand.results) {
                Standing& standing = (*standings)[result.account->id];
                // A new entry starts with winnings of zero, and the old sum is read before the
                // entry is overwritten.
                standing = {result.account, standing.winnings + result.winLose};
            }
        }
    }
    const int id = hand.id;
    hands_.emplace(id, std::move(hand));
}

std::vector<HandLog::Standing> HandLog::winners(Game game, Period period, QDate today) const {
    const auto& byGame = period == Period::Today ? daily : allTime;
    // Only add clears the daily totals, so until a hand ends today they may still be those of an
    // earlier day.
    if (!byGame.contains(game) || (period == Period::Today && day != today))
        return {};
    std::vector<Standing> ahead;
    for (const auto& [id, standing] : byGame.at(game)) {
        if (standing.winnings > 0)
            ahead.push_back(standing);
    }
    // Negating the winnings puts the largest first; equal winnings are ordered by the lower
    // account id.
    std::ranges::sort(ahead, {}, [](const Standing& each) { return std::pair(-each.winnings, each.account->id); });
    return ahead;
}

} // namespace vx::practice
