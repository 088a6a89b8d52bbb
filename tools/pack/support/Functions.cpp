/*
 * Implements the functions that expressions may call, as a table from a name to argument bounds
 * and a callback. callFunction looks up the name, checks the argument count against the bounds and
 * then runs the callback, so the callbacks index their arguments without checking again. Mistakes
 * surface as ExpressionError, which Scope turns into a SourceError with a place.
 */
#include "support/Functions.h"

#include "support/SourceError.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

namespace vx::pack {

namespace {

struct Arguments {
    const std::vector<Value>& values;

    // Converts on access and throws for a text, so callbacks that must accept text read values
    // directly.
    double operator[](std::size_t i) const { return numberOf(values[i]); }
};

struct Function {
    std::size_t fewest;
    std::size_t most;
    Value (*call)(Arguments);
};

constexpr std::size_t MANY = 1000;

Value pick(Arguments a) {
    // Written as a negation so that NaN is refused too, before the cast. With three choices, an
    // index of 1.9 passes, is cut to 1 and returns values[2], the second choice.
    if (!(a[0] >= 0 && a[0] < static_cast<double>(a.values.size() - 1)))
        throw ExpressionError("pick has no choice " + a.values[0].text());
    return a.values[static_cast<std::size_t>(a[0]) + 1];
}

/// SplitMix64 over the seeds, so that the result depends on nothing else.
Value seededRandom(Arguments a) {
    std::uint64_t state = 0;
    for (const Value& seed : a.values) {
        // The state carries over from seed to seed, so their order matters. The bits of the number
        // count, not its spelling: "007" and 7 give the same result.
        state += std::bit_cast<std::uint64_t>(numberOf(seed)) + 0x9E3779B97F4A7C15;
        state = (state ^ state >> 30) * 0xBF58476D1CE4E5B9;
        state = (state ^ state >> 27) * 0x94D049BB133111EB;
        state ^= state >> 31;
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them into 0 up to but
    // excluding 1.
    return std::ldexp(static_cast<double>(state >> 11), -53);
}

/// Two halves, since a single SVG arc cannot close a circle.
Value arc(Arguments a) {
    // Angle 0 points up and angles grow clockwise, as y runs down: 90 gives the point at (x +
    // radius, y).
    const auto point = [&](double angle) {
        return formatNumber(a[0] + a[2] * std::sin(radians(angle))) + " " +
               formatNumber(a[1] - a[2] * std::cos(radians(angle)));
    };
    // The last flag is the direction: 0 runs against the clock when the end angle is below the
    // start. The large-arc flag can stay 0 while the whole span is at most 360, since a half is
    // then at most 180.
    const std::string half =
        "A" + formatNumber(a[2]) + " " + formatNumber(a[2]) + (a[4] < a[3] ? " 0 0 0 " : " 0 0 1 ");
    return Value("M" + point(a[3]) + half + point((a[3] + a[4]) / 2) + half + point(a[4]));
}

Value pad(Arguments a) {
    // The clamps keep the casts in range, as 1e9 fits an int. A fraction is cut off: pad(7.9, 3)
    // gives "007".
    return Value(
        zeroPadded(static_cast<int>(std::clamp(a[0], 0.0, 1e9)), static_cast<std::size_t>(std::clamp(a[1], 0.0, 9.0))));
}

// min and max compare by number but return the original value, so its spelling survives. easeOut
// divides by its own value at 1, so that 1 maps to exactly 1.
const std::map<std::string_view, Function> FUNCTIONS = {
    {"if", {3, 3, [](Arguments a) { return a.values[a.values[0].isTrue() ? 1 : 2]; }}},
    {"pick", {2, MANY, pick}},
    {"min", {1, MANY, [](Arguments a) { return std::ranges::min(a.values, {}, numberOf); }}},
    {"max", {1, MANY, [](Arguments a) { return std::ranges::max(a.values, {}, numberOf); }}},
    {"clamp", {3, 3, [](Arguments a) -> Value { return std::min(std::max(a[0], a[1]), a[2]); }}},
    {"abs", {1, 1, [](Arguments a) -> Value { return std::abs(a[0]); }}},
    {"floor", {1, 1, [](Arguments a) -> Value { return std::floor(a[0]); }}},
    {"round", {1, 1, [](Arguments a) -> Value { return std::round(a[0]); }}},
    {"sqrt", {1, 1, [](Arguments a) -> Value { return std::sqrt(a[0]); }}},
    {"pow", {2, 2, [](Arguments a) -> Value { return std::pow(a[0], a[1]); }}},
    {"sin", {1, 1, [](Arguments a) -> Value { return std::sin(radians(a[0])); }}},
    {"cos", {1, 1, [](Arguments a) -> Value { return std::cos(radians(a[0])); }}},
    {"mix", {3, 3, [](Arguments a) -> Value { return std::lerp(a[0], a[1], a[2]); }}},
    {"ramp", {3, 3, [](Arguments a) -> Value { return std::clamp((a[0] - a[1]) / (a[2] - a[1]), 0.0, 1.0); }}},
    {"easeOut", {1, 1, [](Arguments a) -> Value { return (1 - std::exp2(-6 * a[0])) / (1 - std::exp2(-6)); }}},
    {"random", {1, MANY, seededRandom}},
    {"pad", {2, 2, pad}},
    {"arc", {5, 5, arc}},
};

} // namespace

double numberOf(const Value& value) {
    if (!value.number())
        throw ExpressionError(inQuotes(value.text()) + " is not a number");
    return *value.number();
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Value callFunction(std::string_view name, const std::vector<Value>& arguments) {
    const auto found = FUNCTIONS.find(name);
    if (found == FUNCTIONS.end())
        throw ExpressionError("unknown function " + inQuotes(std::string(name)));
    if (arguments.size() < found->second.fewest || arguments.size() > found->second.most)
        throw ExpressionError("wrong number of arguments for " + inQuotes(std::string(name)));
    return found->second.call({arguments});
}

} // namespace vx::pack
