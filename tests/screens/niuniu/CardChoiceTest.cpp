/*
 * Checks the picking of cards by hand and by hint. The hint is compared with a separate
 * calculation over the hands of a 52-card deck: forEachHand produces card codes, takeHint splits
 * them into chosen and other cards, and Card::getNiuValue rates that split against
 * bestNiuByBruteForce. Card codes are the suit number times 100 plus the rank.
 */
#include "screens/niuniu/CardChoice.h"

#include "client/model/Card.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using testing::ElementsAre;

TEST(CardChoice, AFourthCardReplacesTheLastAndPuttingOneBackKeepsTheOrder) {
    CardChoice choice({101, 102, 103, 104, 105});
    // The first three places give 104, 101, 105. Place 1 is the fourth pick and takes over the
    // last position, leaving 104, 101, 102.
    for (const int place : {3, 0, 4, 1})
        choice.toggle(place);
    EXPECT_THAT(choice.chosenCodes(), ElementsAre(104, 101, 102));
    EXPECT_THAT(choice.otherCodes(), ElementsAre(103, 105));

    // Places refer to the dealt hand and not to the choice, so place 0 puts back 101 although 104
    // was picked first.
    choice.toggle(0);
    EXPECT_THAT(choice.chosenCodes(), ElementsAre(104, 102));
}

TEST(CardChoice, TheHintAlternatesBetweenTheFirstTwoAnswersAndOtherwiseLeavesTheChoice) {
    const auto hints = [](std::vector<int> codes) {
        CardChoice choice(std::move(codes));
        // A card picked beforehand shows whether a hint replaces the choice or leaves it alone.
        choice.toggle(4);
        Hand seen;
        for (int press = 0; press < 3; ++press) {
            choice.takeHint();
            seen.push_back(choice.chosenCodes());
        }
        return seen;
    };
    // Both 1 + 2 + 7 and 2 + 3 + 5 make 10, so the presses go to and fro between them.
    EXPECT_EQ(hints({101, 102, 107, 203, 305}), (Hand{{101, 102, 107}, {102, 203, 305}, {101, 102, 107}}));
    EXPECT_EQ(hints({101, 104, 105, 210, 310}), Hand(3, {101, 104, 105}));
    // No three of 1, 2, 1, 2, 1 make a multiple of ten, so the card picked by hand stays.
    EXPECT_EQ(hints({101, 102, 201, 202, 301}), Hand(3, {301}));
}

/// Works from the other end than the client does: a niu is two cards that carry the whole hand's remainder.
int bestNiuByBruteForce(const std::vector<int>& codes) {
    const auto points = [](int code) { return code % 100 > 10 ? 10 : code % 100; };
    int total = 0;
    for (const int code : codes)
        total += points(code);
    for (int a = 0; a < 5; ++a) {
        for (int b = 0; b < a; ++b) {
            // If two cards have the same remainder as all five, the other three add up to a
            // multiple of ten. For points 1, 2, 7, 3, 5 the total is 18, the pair 3 + 5 leaves 10,
            // and the result is 8. The result depends only on the total, so the first fitting pair
            // will do.
            if ((total - points(codes[a]) - points(codes[b])) % 10 == 0)
                return total % 10 == 0 ? 10 : total % 10;
        }
    }
    return 0;
}

template <typename Visit>
void forEachHand(Visit visit) {
    // Indexes 0 to 51 become 101 to 113, 201 to 213 and so on up to 413. Strictly rising indexes
    // visit each combination of five once.
    const auto code = [](int index) { return (index / 13 + 1) * 100 + index % 13 + 1; };
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e)
                        visit(code(a), code(b), code(c), code(d), code(e));
}

TEST(CardChoice, TheHintFindsTheBestNiuOfEveryHand) {
#ifdef NDEBUG
    constexpr int STRIDE = 1;
#else
    // Without optimisation all hands would take a minute.
    constexpr int STRIDE = 97;
#endif
    int hands = 0;
    Hand misjudged;
    forEachHand([&](auto... cards) {
        // The counter rises for skipped hands as well, so the total of 2,598,960 checked below
        // holds for either stride.
        if (hands++ % STRIDE != 0)
            return;
        CardChoice choice({cards...});
        choice.takeHint();
        const int best = bestNiuByBruteForce(choice.codes());
        const Hand split{choice.chosenCodes(), choice.otherCodes()};
        // The value alone is not enough: the choice must also be empty exactly when the hand has
        // no niu.
        if (Card::getNiuValue(split) != best || split.front().empty() != (best == 0))
            misjudged.push_back(choice.codes());
    });
    EXPECT_EQ(hands, 2'598'960);
    EXPECT_THAT(misjudged, testing::IsEmpty());
}

} // namespace
} // namespace vx
