#include "client/model/TesterNames.h"

#include "engine/base/Numbers.h"
#include "engine/base/Utils.h"

#include <numeric>

namespace vx {

TesterNames::TesterNames(QString prefix) : prefix(std::move(prefix)), undrawn(DRAWN_NUMBERS) {
    std::iota(undrawn.begin(), undrawn.end(), 0);
}

QString TesterNames::standInFor(const QString& name) {
    if (!numbers.contains(name))
        numbers.insert(name, drawNumber());
    return prefix + numberText(numbers.value(name));
}

int TesterNames::drawNumber() {
    // By now 0 to 9999 are all in use, so the size, 10000 at first, is the next free number.
    if (undrawn.empty())
        return int(numbers.size());
    // Moving the pick to the back lets pop_back remove it without shifting the rest.
    std::swap(undrawn[Utils::randomInRange(0, int(undrawn.size()) - 1)], undrawn.back());
    const int number = undrawn.back();
    undrawn.pop_back();
    return number;
}

} // namespace vx
