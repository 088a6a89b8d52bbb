#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <optional>

namespace vx {

struct Goal {
    enum class Kind { AtMost, AtLeast };

    Kind kind;
    double limit;

    bool isMetBy(double value) const { return kind == Kind::AtMost ? value <= limit : value >= limit; }
};

inline Goal atMost(double limit) {
    return {Goal::Kind::AtMost, limit};
}

inline Goal atLeast(double limit) {
    return {Goal::Kind::AtLeast, limit};
}

/// Adds a row to the table. Call it after the benchmark's loop, as often as there are figures. A figure without a goal
/// is there to help in reading the others.
void report(benchmark::State& state, const QString& figure, double value, const QString& unit,
            std::optional<Goal> goal = {});

/// Adds the time of one round of the loop, in milliseconds: CPU time, unless the benchmark has `UseRealTime` or
/// `UseManualTime`.
void reportTime(benchmark::State& state, const QString& figure, std::optional<Goal> goal = {});

/// Runs the chosen benchmarks and prints the table. False when one failed or missed a goal.
bool runFigures();

} // namespace vx
