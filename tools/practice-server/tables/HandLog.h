#pragma once

#include "practice-server/rules/Pieces.h"
#include "practice-server/tables/TableConfig.h"

#include <set>

namespace vx::practice {

struct HandResult {
    const Account* account;
    Money winLose;
    Groups hand;
    /// Folded or mucked, so that only its owner may ever see the hand.
    bool concealed = false;

    Groups handSeenBy(const Account& viewer) const;
};

struct PlayedHand {
    int id = 0;
    const TableConfig* config = nullptr;
    QDateTime start;
    QDateTime end;
    int dealerId = 0;
    Money pot = 0;
    std::vector<HandResult> results;
    /// Those who played or watched, and so may look the hand up.
    std::set<const Account*> witnesses;

    const HandResult* resultOf(const Account& account) const;
};

/// Every finished hand, and who has won how much cash in them.
class HandLog {
public:
    enum class Period { Today, AllTime };

    struct Standing {
        const Account* account;
        Money winnings;
    };

    int newHandId() { return ++lastHandId; }
    void add(PlayedHand hand);

    /// By id, and so in the order in which they began.
    const std::map<int, PlayedHand>& hands() const { return hands_; }

    /// Those who are ahead, from the best.
    std::vector<Standing> winners(Game game, Period period, QDate today) const;

private:
    using Standings = std::map<int, Standing>;

    int lastHandId = 100'000;
    std::map<int, PlayedHand> hands_;
    std::map<Game, Standings> allTime;
    std::map<Game, Standings> daily;
    QDate day;
};

} // namespace vx::practice
