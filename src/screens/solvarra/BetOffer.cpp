/*
 * Reduces the player's chips and the table's amounts to bounds in whole cents, from which the
 * offers follow.
 */
#include "screens/solvarra/BetOffer.h"

#include <algorithm>

namespace vx {

// With chips of 5, a lowest bet of 8 and a raise of 10, call and minimum both become 5: neither
// check nor call, just all-in.
BetOffer::BetOffer(double playerChips, double lowestBetAmount, double lowestRaiseAmount)
    : chips(std::max(Cents::nearest(playerChips), Cents())),
      call(std::min(Cents::nearest(lowestBetAmount), chips)),
      minimum(chips == call ? chips : std::min(Cents::nearest(lowestRaiseAmount), chips)),
      canCheck(Cents::nearest(lowestBetAmount) <= Cents()),
      canCall(!canCheck && call < chips) {}

Cents BetOffer::limit(double value) const {
    // The constructor keeps minimum at or below chips, as clamp requires.
    return std::clamp(Cents::nearest(value), minimum, chips);
}

BetOffer::Kind BetOffer::kindOf(Cents amount) const {
    if (amount >= chips)
        return Kind::AllIn;
    return amount == call && amount == minimum ? Kind::Bet : Kind::Raise;
}

QStringList BetOffer::choices() const {
    QStringList keys{canCheck ? "check" : "call", "fold"};
    if (!canCheck || chips > Cents())
        keys.append(minimum < chips ? "raise" : "allin");
    return keys;
}

} // namespace vx
