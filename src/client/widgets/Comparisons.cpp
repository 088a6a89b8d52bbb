/*
 * Builds three ranking orders from the same three single-key comparisons. Each order lists its
 * keys by weight, and `firstDifference` lets the first one that is not a tie decide.
 */
#include "client/widgets/Comparisons.h"

#include "client/model/Registration.h"

namespace vx::Helpers {

namespace {

using Player = RegisteredPlayerData;

// Orders of 0, -1 and 1 give -1; the last is not looked at. All zeros give 0, a full tie.
int firstDifference(std::initializer_list<int> orders) {
    const auto* decisive = std::ranges::find_if(orders, [](int order) { return order != 0; });
    return decisive == orders.end() ? 0 : *decisive;
}

/// An amount that is not a number counts as nothing, so that the order stays one that a sort can rely on.
std::pair<Cents, Cents> wealth(const Player& player) {
    // Pairs compare by their first member, so a reward of 5 with no chips outranks no reward with
    // 900 chips. A player without an award counts as reward 0.
    return {Cents::nearest(player.award ? player.award->reward : 0), Cents::nearest(player.chips)};
}

int richestFirst(const Player& first, const Player& second) {
    return -compareOnlyChiporrewards(first, second);
}

} // namespace

int compareOnlyPlace(const Player& first, const Player& second) {
    return compare(first.finalStanding, second.finalStanding);
}

int compareOnlyName(const Player& first, const Player& second) {
    // "Ann" and "ann" tie here, which leaves the decision to the next key.
    return compare(first.nickName.toLower(), second.nickName.toLower());
}

int compareOnlyChiporrewards(const Player& first, const Player& second) {
    return compare(wealth(first), wealth(second));
}

int Place_SortCompareFunction(const Player& first, const Player& second) {
    return firstDifference(
        {compareOnlyPlace(first, second), richestFirst(first, second), compareOnlyName(first, second)});
}

int NickName_SortCompareFunction(const Player& first, const Player& second) {
    return firstDifference(
        {compareOnlyName(first, second), compareOnlyPlace(first, second), richestFirst(first, second)});
}

int Chips_SortCompareFunction(const Player& first, const Player& second) {
    return firstDifference(
        {richestFirst(first, second), compareOnlyPlace(first, second), compareOnlyName(first, second)});
}

} // namespace vx::Helpers
