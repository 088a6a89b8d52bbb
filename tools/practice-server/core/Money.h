#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace vx::practice {

/// All money is counted in whole hundredths, so that no sum ever gains or loses a fraction.
using Money = std::int64_t;

constexpr Money operator""_chips(unsigned long long whole) {
    return static_cast<Money>(whole) * 100;
}

/// The number that stands for `cents` in a message.
constexpr double toAmount(Money cents) {
    return static_cast<double>(cents) / 100;
}

/// Reads a plain decimal such as "12.5", to the nearest cent. Signs, exponents and absurd sizes give nothing.
std::optional<Money> parseAmount(const QString& text);

} // namespace vx::practice
