#pragma once

#include "support/scenario/NiuniuScript.h"

#include <deque>

namespace vx {

/// Five Niuniu tables that differ in all that could leak from one to another. Table n has the creator id 160 + n and a
/// stake of 10 * (n + 1), and the player's place there is seat n + 1. Seat 0 is the first opponent's.
class FiveTables {
public:
    static constexpr int COUNT = 5;

    explicit FiveTables(ScriptedClient& client);

    NiuniuScript& operator[](int number) { return tables.at(std::size_t(number)); }
    auto begin() { return tables.begin(); }
    auto end() { return tables.end(); }

    /// The server seats the player at the first tables in turn, with 1,000 * (n + 1) chips. The last is in front.
    void seatPlayer(int count = COUNT);
    /// The same user at tables 0 and 1.
    static int opponentAt(int number) { return std::max(number, 1); }
    /// A king, seven and three, and then a pair that no other table deals.
    static Hand cardsAt(int number) { return {{413, 307, 203, 101 + number, 401 + number}}; }
    /// The number of the table in front; -1 for the lobby.
    int inFront() const;

private:
    std::deque<NiuniuScript> tables;
};

} // namespace vx
