/*
 * Finds the highest-scoring way to group a hand by trying every choice for its lowest tile.
 * arrange sorts the hand, lets bestGroups search it recursively and adds the leftover tiles as a
 * last group; bestDiscard runs arrange once for each tile it could give up. Tiles are plain codes,
 * with the suit in the tens and the rank in the units, and the joker sorts behind all others.
 */
#include "practice-server/rules/Solvarra.h"

#include <algorithm>
#include <array>
#include <optional>

namespace vx::practice::solvarra {
namespace {

constexpr int COPIES = 4;
constexpr int SUIT_STEP = 10;
constexpr int FIRST_CIRCLE = 11;
constexpr int EAST_WIND = 41;
constexpr int WHITE_DRAGON = 47;

/// A scoring group, as the steps that lead from its lowest tile to its other tiles.
struct Shape {
    int score;
    std::size_t stepCount;
    std::array<int, 2> steps;
};

constexpr std::array SHAPES{Shape{5, 2, {0, 0}}, Shape{4, 2, {1, 2}}, Shape{2, 1, {0}}};

bool take(Pieces& tiles, int tile) {
    const auto found = std::ranges::find(tiles, tile);
    if (found == tiles.end())
        return false;
    tiles.erase(found);
    return true;
}

/// Completes a group around `lowest` out of `rest`, spending jokers only on the tiles that are missing.
std::optional<Pieces> takeGroup(int lowest, const Shape& shape, Pieces& rest) {
    Pieces group{lowest};
    for (std::size_t index = 0; index < shape.stepCount; ++index) {
        const int wanted = lowest + shape.steps.at(index);
        // Winds and dragons have neighbouring codes but form no runs, so a step to another tile
        // fails for them.
        if (wanted != lowest && lowest >= EAST_WIND)
            return std::nullopt;
        // The suit check keeps 19 from taking 21, the first tile of the next suit. A joker may
        // still fill the gap: 18, 19 and a joker pass as a run, the joker being in effect the 17.
        if (wanted / SUIT_STEP == lowest / SUIT_STEP && take(rest, wanted))
            group.push_back(wanted);
        else if (take(rest, JOKER))
            group.push_back(JOKER);
        else
            return std::nullopt;
    }
    return group;
}

Arrangement bestGroups(Pieces sorted) {
    if (sorted.empty())
        return {};
    const int lowest = sorted.front();
    sorted.erase(sorted.begin());

    // The first candidate leaves the lowest tile out of any group. Each call works on at least one
    // tile fewer, so the recursion ends.
    Arrangement best = bestGroups(sorted);
    for (const Shape& shape : SHAPES) {
        // Every shape starts from a fresh copy, because takeGroup may already have removed tiles
        // when it fails.
        Pieces rest = sorted;
        const auto group = takeGroup(lowest, shape, rest);
        if (!group)
            continue;
        Arrangement candidate = bestGroups(rest);
        candidate.score += shape.score;
        candidate.groups.insert(candidate.groups.begin(), *group);
        if (candidate.score > best.score)
            best = candidate;
    }
    return best;
}

} // namespace

Pieces newWall() {
    Pieces wall(COPIES, JOKER);
    for (int tile = FIRST_CIRCLE; tile <= WHITE_DRAGON; ++tile) {
        // Codes 20, 30 and 40 belong to no tile. That leaves 34 kinds, so the wall has 136 tiles
        // and 4 jokers.
        if (tile % SUIT_STEP != 0)
            wall.insert(wall.end(), COPIES, tile);
    }
    return wall;
}

Arrangement arrange(Pieces hand) {
    std::ranges::sort(hand);
    Arrangement best = bestGroups(hand);
    // Groups list a joker under its own code, not as the tile it replaces, so taking them out of
    // the hand leaves exactly the unused tiles.
    for (const Pieces& group : best.groups) {
        for (const int tile : group)
            take(hand, tile);
    }
    if (!hand.empty())
        best.groups.push_back(hand);
    return best;
}

int bestDiscard(const Pieces& hand) {
    // An honour makes no run, so among equals the highest code goes first.
    Pieces candidates = hand;
    std::erase(candidates, JOKER);
    // The hand must hold at least one tile that is not a joker, as there is no maximum of an empty
    // list. From 11, 11, 11, 41 and 45, giving up 41 or 45 keeps a score of 5, and 45 goes.
    return std::ranges::max(candidates, {}, [&hand](int tile) {
        Pieces kept = hand;
        take(kept, tile);
        return std::pair(arrange(kept).score, tile);
    });
}

} // namespace vx::practice::solvarra
