/*
 * Gathers the figures that benchmarks report and prints them as one table with their goals. Values
 * travel in the benchmark's counters, while order, unit and goal wait in a process-wide map; the
 * table joins the two by the figure's name, so two benchmarks must not share one. Goals are judged
 * while the rows are built.
 */
#include "Figures.h"

#include <cstdio>
#include <map>

namespace vx {

namespace {

struct Description {
    size_t order;
    QString unit;
    std::optional<Goal> goal;
};

/// The values travel as Google Benchmark's counters, so that `--benchmark_out` has them too. These are the rest.
std::map<std::string, Description>& descriptions() {
    static std::map<std::string, Description> byFigure;
    return byFigure;
}

void addCounter(benchmark::State& state, const QString& figure, benchmark::Counter counter, const QString& unit,
                std::optional<Goal> goal) {
    state.counters[figure.toStdString()] = counter;
    // The library may call a benchmark function several times to settle its iteration count.
    // try_emplace keeps the first description, so a figure keeps its place: the fourth new one
    // gets order 3 for good.
    descriptions().try_emplace(figure.toStdString(), Description{descriptions().size(), unit, goal});
}

QString amount(double value, const QString& unit) {
    // Smaller values get more decimals: 250.4 gives 250, 12.34 gives 12.3, 0.5 gives 0.50 and
    // 0.0123 gives 0.012. Whole numbers get none.
    const int decimals = value == std::round(value) || value >= 100 ? 0 : value >= 10 ? 1 : value >= 0.1 ? 2 : 3;
    return (QString::number(value, 'f', decimals) + ' ' + unit).trimmed();
}

class Table final : public benchmark::BenchmarkReporter {
public:
    bool allWell = true;

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                failures << QString::fromStdString(run.benchmark_name() + " failed: " + run.error_message);
                allWell = false;
            } else if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                // With repetitions the median arrives after the single runs, so its values replace
                // theirs.
                for (const auto& [figure, counter] : run.counters)
                    values[figure] = counter.value;
            }
        }
    }

    void Finalize() override {
        std::map<size_t, QStringList> rows;
        qsizetype width = 0;
        for (const auto& [figure, description] : descriptions()) {
            if (values.contains(figure)) {
                rows[description.order] = cells(figure, description);
                width = std::max(width, rows[description.order].first().size());
            }
        }
        const auto print = [&](const QStringList& row) {
            const QString line = row[0].leftJustified(width) + row[1].rightJustified(16) + "   " + row[2];
            std::puts(qUtf8Printable(line.trimmed()));
        };
        print({"Figure", "Measured", "Goal"});
        for (const auto& [order, row] : rows)
            print(row);
        for (const QString& failure : failures)
            std::puts(qUtf8Printable(failure));
    }

private:
    QStringList cells(const std::string& figure, const Description& description) {
        const double value = values[figure];
        QString verdict;
        if (const auto& goal = description.goal) {
            verdict =
                (goal->kind == Goal::Kind::AtMost ? "at most " : "at least ") + amount(goal->limit, description.unit);
            // A value that is not a number misses either kind of goal, since both comparisons are
            // false.
            if (!goal->isMetBy(value)) {
                verdict += "   MISSED";
                allWell = false;
            }
        }
        return {QString::fromStdString(figure), amount(value, description.unit), verdict};
    }

    std::map<std::string, double> values;
    QStringList failures;
};

} // namespace

void report(benchmark::State& state, const QString& figure, double value, const QString& unit,
            std::optional<Goal> goal) {
    addCounter(state, figure, value, unit, goal);
}

void reportTime(benchmark::State& state, const QString& figure, std::optional<Goal> goal) {
    // The inverse of a thousandth of the rounds per second is the milliseconds per round.
    using benchmark::Counter;
    // For 200 rounds in one second the rate is 0.001 * 200 / 1 = 0.2, and its inverse is 5 ms a
    // round.
    addCounter(state, figure, Counter(0.001, Counter::kIsIterationInvariantRate | Counter::kInvert), "ms", goal);
}

bool runFigures() {
    Table table;
    // The run must come first: it finalizes the table, which is where a missed goal clears
    // allWell. Matching no benchmark counts as failure too.
    return benchmark::RunSpecifiedBenchmarks(&table) > 0 && table.allWell;
}

} // namespace vx
