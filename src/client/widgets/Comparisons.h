#pragma once

#include <functional>
#include <optional>

namespace vx {
struct RegisteredPlayerData;
}

/// Three-way comparisons: negative when the first comes first, 0 for a tie, else positive.
namespace vx::Helpers {

template <typename T>
int compare(const T& first, const T& second) {
    if (first < second)
        return -1;
    return first == second ? 0 : 1;
}

/// Compares a member or an accessor's result. A missing object comes first, and so does an empty `std::optional`.
template <typename T, typename Attribute>
int compareBy(const T* first, const T* second, Attribute attribute) {
    if (!first || !second)
        return compare(first != nullptr, second != nullptr);
    return compare(std::invoke(attribute, *first), std::invoke(attribute, *second));
}

/// Each ascends: by final standing, by nickname in any letter case, by reward and then chips.
int compareOnlyPlace(const RegisteredPlayerData& first, const RegisteredPlayerData& second);
int compareOnlyName(const RegisteredPlayerData& first, const RegisteredPlayerData& second);
int compareOnlyChiporrewards(const RegisteredPlayerData& first, const RegisteredPlayerData& second);

/// The orders of a tournament's ranking. The named key leads and the other two break ties; the richest come first.
int Place_SortCompareFunction(const RegisteredPlayerData& first, const RegisteredPlayerData& second);
int NickName_SortCompareFunction(const RegisteredPlayerData& first, const RegisteredPlayerData& second);
int Chips_SortCompareFunction(const RegisteredPlayerData& first, const RegisteredPlayerData& second);

} // namespace vx::Helpers
