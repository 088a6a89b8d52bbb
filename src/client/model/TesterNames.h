#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace vx {

/// The stand-ins that hide real names in tester mode. A name keeps its stand-in, and no two names share one.
class TesterNames {
public:
    static constexpr int DRAWN_NUMBERS = 10'000;

    explicit TesterNames(QString prefix);

    /// The prefix and a random number below `DRAWN_NUMBERS`. Once those are taken, the numbers simply count on.
    QString standInFor(const QString& name);

private:
    int drawNumber();

    QString prefix;
    QHash<QString, int> numbers;
    std::vector<int> undrawn;
};

} // namespace vx
