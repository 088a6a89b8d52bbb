/*
 * Checks how registered players are ranked by place, name and chips, and how a comparison by one
 * field treats missing values. Each ranking is joined into a string of one-letter names, so one
 * comparison covers the whole order.
 */
#include "client/widgets/Comparisons.h"

#include "client/model/Registration.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

// Without a reward the award itself stays unset, which is not the same as a reward of zero.
RegisteredPlayerData player(const QString& name, int standing, double chips, std::optional<double> reward = {}) {
    RegisteredPlayerData data;
    data.nickName = name;
    data.finalStanding = standing;
    data.chips = chips;
    if (reward)
        data.award.emplace().reward = *reward;
    return data;
}

QString ranking(int (*order)(const RegisteredPlayerData&, const RegisteredPlayerData&)) {
    std::vector players{player("e", 2, 0),    player("d", 1, 0, 50), player("f", 1, 0, 80),        player("B", -1, 300),
                        player("a", -1, 300), player("g", -1, 900),  player("c", -1, NOT_A_NUMBER)};
    // The orders return a negative, zero or positive number, while the sort wants to know whether
    // the first goes before the second.
    std::ranges::sort(players, [order](const auto& first, const auto& second) { return order(first, second) < 0; });
    QString names;
    for (const auto& each : players)
        names += each.nickName;
    return names;
}

TEST(Comparisons, EachRankingLeadsWithItsKeyAndBreaksTiesWithTheOthers) {
    EXPECT_EQ(ranking(Helpers::Place_SortCompareFunction), "gaBcfde");
    EXPECT_EQ(ranking(Helpers::NickName_SortCompareFunction), "aBcdefg");
    // Rewards come before chips here: f with 80 and d with 50 lead g with its 900 chips.
    EXPECT_EQ(ranking(Helpers::Chips_SortCompareFunction), "fdgaBce");
}

TEST(Comparisons, WhatIsMissingComesFirst) {
    struct Row {
        std::optional<int> stake;
    };
    const Row unknown;
    const Row low{-5};
    const Row* none = nullptr;
    // A missing stake sorts below even -5, so it is not taken for zero. A missing row likewise
    // precedes a present one.
    EXPECT_EQ(Helpers::compareBy(&unknown, &low, &Row::stake), -1);
    EXPECT_EQ(Helpers::compareBy(&low, none, &Row::stake), 1);
    EXPECT_EQ(Helpers::compareBy(none, none, &Row::stake), 0);
}

} // namespace
} // namespace vx
