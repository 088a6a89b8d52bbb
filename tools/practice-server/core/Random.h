#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace vx::practice {

/// The luck of the games. It avoids the standard distributions, whose results differ from library to library,
/// so that a seed deals the same hands everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine(seed) {}

    /// A number from `lowest` to `highest`, both included.
    int between(int lowest, int highest) {
        return lowest + static_cast<int>(engine() % static_cast<std::uint64_t>(highest - lowest + 1));
    }

    bool percent(int chance) { return between(1, 100) <= chance; }

    template <class Items>
    const auto& pick(const Items& items) {
        return items[indexBelow(std::size(items))];
    }

    template <class Items>
    void shuffle(Items& items) {
        for (std::size_t left = std::size(items); left > 1; --left)
            std::swap(items[left - 1], items[indexBelow(left)]);
    }

private:
    std::size_t indexBelow(std::size_t count) { return engine() % count; }

    std::mt19937_64 engine;
};

} // namespace vx::practice
